#pragma once

#include <packages/DepGraph.h>
#include <packages/UserSelection.h>
#include <packages/ui/ExportPackageWindow.h>

#include <zedaraveri/deps/FileDependencies.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <memory>

class QMainWindow;
class Thumbnails;
class ThumbnailProvider;

namespace as { class AssetManager; }
namespace as_deps { class DependenciesPresenter; }

namespace pkg
{

// One export of assets into a package, from the request to the written file: the user's selection,
// the dependency graph over it (fed by a project-wide analysis, run again after asset changes), the
// export window, and the two long steps behind the progress dialog. Nobody keeps it: it deletes
// itself, with its window, when the window closes or an export ends without being cancelled.
class PackagePresenter : public QObject
{
	Q_OBJECT

public:
	PackagePresenter(as::AssetManager *asset_manager, as_deps::DependenciesPresenter *dependencies_presenter,
		Thumbnails *thumbnails, QWidget *parent_widget, const Orvanta::Vector<Orvanta::OGUID> &ids,
		const Orvanta::Vector<QString> &paths);
	~PackagePresenter() override;

	// The export window; null once it has gone.
	ExportPackageWindow *window() const { return window_; }
	const UserSelection &selection() const { return selection_; }
	const DepGraph &graph() const { return graph_; }
	// The records of the last successful analysis.
	const Orvanta::Vector<deps::FileDependencies> &file_dependencies() const { return file_dependencies_; }

private:
	void connect_asset_manager();
	void create_window();
	void drop_window();
	void analyze_dependencies();
	void create_package(const QString &file, const Orvanta::Vector<Orvanta::OGUID> &ids,
		const Orvanta::Vector<Orvanta::String> &paths, uint64_t size);
	// The analysis records of these assets, in the analysis's order.
	Orvanta::Vector<deps::FileDependencies> records_of(const Orvanta::Vector<Orvanta::OGUID> &ids) const;
	void select_assets();
	void select_paths();
	void collect_project_paths(const Orvanta::Vector<Orvanta::OGUID> &ids, const QStringList &paths);
	void load_preset(const QString &file);
	void save_preset(const QString &file);
	void reanalyze_if_needed();

	as::AssetManager *asset_manager_;
	as_deps::DependenciesPresenter *dependencies_presenter_;
	Thumbnails *thumbnails_;
	QPointer<QWidget> parent_widget_;
	Orvanta::Vector<deps::FileDependencies> file_dependencies_;
	// Owned; also a child of parent_widget, which may take it first.
	QPointer<ExportPackageWindow> window_;
	std::unique_ptr<ThumbnailProvider> thumbnail_provider_;
	UserSelection selection_;
	DepGraph graph_;
	bool analysis_needed_ = true;
};

// Starts an export of the given assets and paths (either may be empty) and shows its window.
PackagePresenter *create_package_presenter(as::AssetManager *asset_manager, Thumbnails *thumbnails,
	as_deps::DependenciesPresenter *dependencies_presenter, QMainWindow *main_window,
	const Orvanta::Vector<Orvanta::OGUID> &ids, const Orvanta::Vector<QString> &paths);

} // namespace pkg

#pragma once

#include "cleaner/model/LostRuntimes.h"

#include <zedaraveri/mat/ThumbnailProvider.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/HashSet.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QModelIndexList>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLayout;
class QLineEdit;
class QPoint;
class QPushButton;
class QTabWidget;
class QTableView;
class QAbstractItemModel;
class Thumbnails;
class WorldControls;

namespace as
{
class AssetManager;
class DirIconStorage;
} // namespace as
namespace as_deps
{
class DependenciesPresenter;
}
namespace core
{
class ProgressDialog;
}
namespace deps
{
class DependenciesWalkerWorker;
struct FileDependencies;
} // namespace deps
namespace widgets
{
class BuildOnShow;
}
namespace tbb
{
class JobInterface;
class ProgressiveJob;
} // namespace tbb

namespace cleaner
{

class LostAssetsTableModel;
class LostRuntimesTableModel;
class SelectionSync;
class SimilarTab;
class UnusedAssetsTableModel;

// The asset cleaner's dockable window: unused assets and empty folders, references to assets that
// are gone, runtime files no asset owns, and similar assets. Each of the first three tabs runs its
// own analysis on "Refresh". Other tools register the assets they use outside the project's files,
// so the cleaner never offers them for removal.
class CleanerWindow : public QWidget
{
	Q_OBJECT

public:
	enum Tab
	{
		UNUSED_ASSETS = 0,
		LOST_ASSETS = 1,
		LOST_RUNTIMES = 2,
	};

	CleanerWindow(as::AssetManager *assets, Thumbnails *thumbnails, as::DirIconStorage *dirIcons,
		as_deps::DependenciesPresenter *dependencies, QWidget *dialogParent, WorldControls *worldControls,
		const char *basePath, QWidget *parent);
	~CleanerWindow() override;

	// Registers guid as used by owner; a GUID registered twice is kept twice.
	void add_used_asset(const char *owner, const Orvanta::OGUID &guid);
	// Forgets every asset registered under owner; an unknown owner changes nothing.
	void remove_used_assets(const char *owner);
	// Whether any owner registered guid.
	bool isUsedExternally(const Orvanta::OGUID &guid) const;

	// Makes the dependency walk of an analysis; the dependencies presenter's walk over every asset
	// unless replaced (tests hand in walks of their own).
	using WalkerFactory = std::function<std::unique_ptr<deps::DependenciesWalkerWorker>()>;
	void set_walker_factory(WalkerFactory factory);

	// Starts the tab's analysis behind the progress dialog; nothing while one runs.
	void run_analysis(Tab tab);
	bool is_analysis_running() const;
	void set_target_directory(Tab tab, const QString &path);
	void reset_target_directory(Tab tab);
	QString target_directory(Tab tab) const;

	void delete_selected_unused();
	void delete_listed_unused();
	void delete_selected_runtimes();
	void delete_listed_runtimes();
	void show_ignore_list();

	// For tests and the editor's own wiring. The widgets are built when the window first shows; each
	// of these builds them if they are not yet.
	QTabWidget *tabs() const;
	QTableView *view(Tab tab) const;
	UnusedAssetsTableModel *unused_model() const { return unused_model_; }
	LostAssetsTableModel *lost_assets_model() const { return lost_assets_model_; }
	LostRuntimesTableModel *lost_runtimes_model() const { return lost_runtimes_model_; }
	QLineEdit *directory_field(Tab tab) const;
	QPushButton *refresh_button(Tab tab) const;
	QPushButton *unused_delete_selected_button() const;
	QPushButton *unused_delete_listed_button() const;
	QPushButton *runtimes_delete_selected_button() const;
	QPushButton *runtimes_delete_listed_button() const;
	// What the last Refresh of "Lost Runtimes" deleted by itself.
	QLabel *runtimes_status() const;
	ThumbnailProvider *thumbnail_provider() { return &thumbnails_; }
	SelectionSync *selection_sync() const;
	SimilarTab *similar_tab() const;

Q_SIGNALS:
	void showWhoUsesAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showWhatNodesUseAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showWhatAssetsUsed(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void replaceAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	// An analysis ended: its tab was filled (success) or left as it was (cancelled or failed).
	void analysisFinished(int tab, bool success);

private:
	void build();
	QTableView *create_table_view(QAbstractItemModel *model);
	QLayout *create_toolbar(Tab tab);
	QLayout *create_directory_row(Tab tab);
	QWidget *create_unused_assets_tab();
	QWidget *create_lost_runtimes_tab();
	QWidget *create_page(Tab tab, QWidget *content);
	void connect_asset_manager();
	void show_unused_context_menu(const QPoint &position);
	void update_unused_buttons();
	void update_runtimes_buttons();
	// Of the listed assets, those that may still go now: the scope and the registry are asked
	// again, and the ignore list is read again (each may have changed since the analysis).
	Orvanta::Vector<Orvanta::OGUID> still_deletable(const Orvanta::Vector<Orvanta::OGUID> &guids) const;
	// Every GUID some owner registered, for one lookup per listed asset.
	Orvanta::HashSet<Orvanta::OGUID> registered_assets() const;
	void remove_runtimes(const Orvanta::Vector<QString> &paths);

	void on_analysis_done(Tab tab, const QString &target, const std::shared_ptr<tbb::JobInterface> &job);
	void fill_unused_assets(Orvanta::Vector<Orvanta::OGUID> &unused, Orvanta::Vector<Orvanta::String> &empty_dirs);
	void fill_lost_assets(const QString &target, const Orvanta::Vector<deps::FileDependencies> &files);
	void fill_lost_runtimes(const Orvanta::Vector<NamedReferrers> &rows);
	void delete_listed(const QModelIndexList &indexes);
	void browse_directory(Tab tab);
	void show_target_directory(Tab tab);
	void filter_thumbnail(bool &visible, bool &handled, const Orvanta::OGUID &guid) const;

	as::AssetManager *assets_;
	WorldControls *world_controls_;
	as_deps::DependenciesPresenter *dependencies_;
	QWidget *dialog_parent_;
	Thumbnails *thumbnails_source_;
	ThumbnailProvider thumbnails_;
	std::unique_ptr<SimilarTab> similar_tab_;
	UnusedAssetsTableModel *unused_model_ = nullptr;
	LostAssetsTableModel *lost_assets_model_ = nullptr;
	LostRuntimesTableModel *lost_runtimes_model_ = nullptr;
	std::array<QTableView *, 3> views_{};
	std::array<QLineEdit *, 3> directory_fields_{};
	std::array<QPushButton *, 3> refresh_buttons_{};
	QPushButton *unused_delete_selected_ = nullptr;
	QPushButton *unused_delete_listed_ = nullptr;
	QPushButton *runtimes_delete_selected_ = nullptr;
	QPushButton *runtimes_delete_listed_ = nullptr;
	QLabel *runtimes_status_ = nullptr;
	std::array<Orvanta::String, 3> target_directories_;
	QTabWidget *tabs_ = nullptr;
	SelectionSync *selection_sync_ = nullptr;
	// The running analysis' dialog, a child of the dialog parent (which may delete it first).
	QPointer<core::ProgressDialog> progress_dialog_;
	// The running analysis, cancelled when the window goes first.
	std::weak_ptr<tbb::ProgressiveJob> running_job_;
	WalkerFactory walker_factory_;
	widgets::BuildOnShow *lazy_ = nullptr;
	Orvanta::HashMap<Orvanta::String, Orvanta::Vector<Orvanta::OGUID>> used_assets_;
};

} // namespace cleaner

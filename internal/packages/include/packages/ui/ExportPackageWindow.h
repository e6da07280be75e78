#pragma once

#include <packages/Preset.h>
#include <packages/ui/ModelItem.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QPersistentModelIndex>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <cstdint>

class QCheckBox;
class QLabel;
class QPoint;
class QPushButton;
class ThumbnailProvider;
class TreeItemView;

namespace as
{
class AssetManager;
}
namespace core
{
class TreeModel;
}

namespace pkg
{

class DepGraph;

// One row to be of the export tree.
struct ExportRecord
{
	QString path;          // absolute
	QString relative_path; // to the project folder
	uint64_t size = 0;
	Orvanta::OGUID guid;   // empty for a plain file
	bool dependency = false;
};

// Folder part, then the whole relative path, both without regard to letter case.
bool export_record_less(const ExportRecord &a, const ExportRecord &b);

// The export window: a check-box tree of folders, assets (with their size) and plain files that
// follows the dependency graph, dependencies in green. Every decision leaves it as a signal.
class ExportPackageWindow : public QWidget
{
	Q_OBJECT

public:
	// None is owned; all outlive the window.
	ExportPackageWindow(as::AssetManager *asset_manager, DepGraph *graph, ThumbnailProvider *thumbnails,
		QWidget *parent = nullptr);
	~ExportPackageWindow() override;

	// The rows' state as a preset (absolute paths), hidden rows included.
	preset::Data gather_preset() const;
	// Applies the checks, expansions and the dependencies box of a preset to the rows there are;
	// each entry without a row gets a log warning.
	void apply_preset(const preset::Data &data);

	// Makes the tree equal to the graph; runs on every change of the graph.
	void build_tree();

	// The save dialog's filter for packages: one "*.<ext>" a registered extension, blank-separated.
	static QString package_files_filter(const QStringList &extensions);

	// For tests: the parts of the window.
	core::TreeModel *model() const { return model_; }
	DependenciesProxyModel *proxy() const { return proxy_; }
	TreeItemView *view() const { return view_; }
	QCheckBox *include_dependencies_box() const { return include_dependencies_box_; }
	QLabel *size_label() const { return size_label_; }
	QPushButton *export_button() const { return export_button_; }
	QPushButton *save_preset_button() const { return save_preset_button_; }

Q_SIGNALS:
	void onCreatePackage(const QString &path, const Orvanta::Vector<Orvanta::OGUID> &assets,
		const Orvanta::Vector<Orvanta::String> &paths, uint64_t size);
	void onSelectAssets();
	void onSelectPaths();
	void onLoadPreset(const QString &path);
	void onSavePreset(const QString &path);
	void onClose();

protected:
	void closeEvent(QCloseEvent *event) override;

private:
	// ExportPackageWindow.cpp: the controls and the user's actions.
	void build_controls();
	ModelItem::IconProvider icon_function();
	QIcon row_icon(const QModelIndex &index);
	void thumbnail_arrived(const Orvanta::OGUID &guid, const QIcon &icon);
	void thumbnail_failed(const Orvanta::OGUID &guid);
	void check_state_changed(const QModelIndex &top_left, const QVector<int> &roles);
	void include_dependencies_changed();
	void update_size();
	void set_all_checked(Qt::CheckState state);
	void show_context_menu(const QPoint &position);
	void select_in_editor();
	void export_package();
	void load_preset_dialog();
	void save_preset_dialog();
	void reset();

	// ExportTreeSync.cpp: the steps of build_tree.
	bool prune_rows();
	void forget_rows_below(const ModelItem *folder);
	Orvanta::Vector<ExportRecord> make_records() const;
	bool merge_records(const Orvanta::Vector<ExportRecord> &records);
	ModelItem *folder_row(const ExportRecord &record, const QString &base);
	void forget_pending_thumbnail(const Orvanta::OGUID &guid);

	as::AssetManager *asset_manager_;
	DepGraph *graph_;
	ThumbnailProvider *thumbnails_;
	core::TreeModel *model_ = nullptr;
	DependenciesProxyModel *proxy_ = nullptr;
	TreeItemView *view_ = nullptr;
	QCheckBox *include_dependencies_box_ = nullptr;
	QLabel *size_label_ = nullptr;
	QPushButton *export_button_ = nullptr;
	QPushButton *load_preset_button_ = nullptr;
	QPushButton *save_preset_button_ = nullptr;
	Orvanta::HashMap<Orvanta::OGUID, QPersistentModelIndex> pending_thumbnails_;
	Orvanta::HashMap<Orvanta::OGUID, ModelItem *> asset_rows_;
	Orvanta::HashMap<Orvanta::String, ModelItem *> file_rows_;
	Orvanta::HashMap<Orvanta::String, ModelItem *> folder_rows_;
	bool busy_ = false;
	bool expanded_once_ = false;
};

} // namespace pkg

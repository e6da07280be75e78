#pragma once

#include "content_profiler/surface/model/ItemCreator.h"
#include "content_profiler/surface/model/SurfaceItem.h"
#include "content_profiler/surface/ui/Filter.h"

#include <zedaraveri/mat/ThumbnailProvider.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

#include <QWidget>

#include <functional>

class ComboBox;
class QLabel;
class QLayout;
class QPushButton;
class QToolButton;
class Thumbnails;
class TreeItemView;

namespace as
{
class AssetManager;
}
namespace core
{
class TreeItem;
class TreeModel;
}

namespace prof
{

class SortModel;
class Treemap;

// The "Surfaces" page of the content profiler: every mesh and decal surface of the scene as a row
// of a sortable table and as a rectangle of a treemap, with the location, the statistics, the
// column and mask filter and "Refresh" above the table. Rows, rectangles and the editor's selection
// follow one another. Nothing is collected before "Refresh" or a change of location.
class SurfaceProfiler : public QWidget
{
	Q_OBJECT

public:
	enum Mode
	{
		MODE_VIEWPORT = 1,
		MODE_WORLD = 2,
	};
	Q_ENUM(Mode)

	// assets and thumbnails may be null (mesh names from file names, rectangles without icons).
	SurfaceProfiler(as::AssetManager *assets, Thumbnails *thumbnails);
	~SurfaceProfiler() override;

	// What "From Viewport" runs before it collects, so that the draw statistics are the current
	// frame's: the window hands in the render of the scene viewports.
	void set_viewport_render(std::function<void()> render) { render_viewports_ = std::move(render); }

	// A whole refresh: collect, fill the table, the statistics and the treemap.
	void update();
	// Back to the empty page of a new one: no rows, rectangles or statistics.
	void clear();
	Mode mode() const { return Mode(creator_.location()); }

	// Selection writers, in keys (node ID, surface).
	void select_in_editor(const Orvanta::Vector<SurfaceKey> &keys);
	void select_in_tree(const Orvanta::Vector<SurfaceKey> &keys);
	void select_in_treemap(const Orvanta::Vector<SurfaceKey> &keys);
	// The outermost node reference holding the node (through parents, or possessors where a node
	// has no parent); null when there is none.
	static Orvanta::Ptr<Orvanta::Node> outer_reference(const Orvanta::Ptr<Orvanta::Node> &node);

	// For tests and for the window.
	Filter *filter() { return &filter_; }
	Treemap *treemap() const { return treemap_; }
	TreeItemView *tree() const { return tree_; }
	core::TreeModel *model() const { return model_; }
	SortModel *sort_model() const { return sort_model_; }
	ComboBox *location_combo() const { return location_combo_; }
	QToolButton *filter_button() const { return filter_button_; }
	QPushButton *refresh_button() const { return refresh_; }
	QToolButton *help_button() const { return help_; }
	// "Surfaces", "Meshes", "Nodes", "Materials".
	const Orvanta::Vector<QLabel *> &statistics_labels() const { return statistics_; }
	ItemCreator &creator() { return creator_; }

public slots:
	void on_masks_changed(const Orvanta::Vector<bool> &flags, const Orvanta::Vector<uint> &values);
	void on_mode_changed(prof::SurfaceProfiler::Mode mode);

private:
	// Keeps the three selections in step; busy while one handler runs, so the others, reached
	// through the signals its writers cause, do nothing.
	struct SelectionSync
	{
		Orvanta::HashMap<SurfaceKey, core::TreeItem *, SurfaceKeyHash> index;
		bool busy = false;
	};

	void build_ui();
	QLayout *build_location_row();
	QLayout *build_status_row();
	QToolButton *build_filter_button();
	void on_location_changed();
	void set_location(int location);
	void update_statistics();

	void fill_item_index();
	void on_tree_selection_changed();
	void on_editor_selection_changed();
	void on_treemap_selection_changed();

	ThumbnailProvider thumbnails_;
	Filter filter_;
	core::TreeModel *model_ = nullptr;
	SortModel *sort_model_ = nullptr;
	Orvanta::Vector<QLabel *> statistics_;
	TreeItemView *tree_ = nullptr;
	QToolButton *filter_button_ = nullptr;
	Treemap *treemap_ = nullptr;
	ItemCreator creator_;
	SelectionSync sync_;

	ComboBox *location_combo_ = nullptr;
	QPushButton *refresh_ = nullptr;
	QToolButton *help_ = nullptr;
	std::function<void()> render_viewports_;
	// The rows of an ended world would name nodes of the next one, whose IDs start again.
	int world_unloaded_subscription_ = 0;
};

} // namespace prof

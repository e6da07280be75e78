#pragma once

#include "content_profiler/texture/model/TextureItem.h"
#include "content_profiler/texture/model/TextureList.h"
#include "content_profiler/texture/model/TextureTreemapTraits.h"
#include "content_profiler/treemap/TreemapData.h"

#include <zedaraveri/mat/ThumbnailProvider.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QWidget>

#include <functional>

class CheckBox;
class ComboBox;
class QLabel;
class QLayout;
class QMenu;
class QPushButton;
class QTableView;
class QToolButton;
class Thumbnails;

namespace as
{
class AssetManager;
}
namespace widgets
{
class TreemapView;
}

namespace tprof
{

class TexturesFilterProxyModel;
class TexturesModel;

// The "Textures" page of the content profiler: the textures the engine holds (in video memory, or
// those the viewport draws now) as rows of a sortable table and as rectangles of a treemap sized by
// video memory, with statistics above the table. Rows, rectangles and the editor's selection follow
// one another. Nothing is listed before "Refresh".
class Window : public QWidget
{
	Q_OBJECT

public:
	// "Group By" entries, in the combo's order.
	enum Grouping
	{
		GROUP_DEFAULT = 0,
		GROUP_POSTFIX,
		GROUP_PRESET,
		GROUP_EXTENSION,
		GROUP_PATH,
		GROUP_RESOLUTION,
		GROUP_FORMAT,
		GROUP_COUNT,
	};

	// assets and thumbnails may be null (no texture matches an asset, no icons).
	Window(as::AssetManager *assets, Thumbnails *thumbnails, QWidget *parent = nullptr);
	~Window() override;

	// Lists the textures anew from the engine.
	void refresh();
	// 0 "From Video Memory" or 1 "From Viewport"; takes effect at the next refresh.
	void set_location(int location);
	int location() const { return location_; }
	void set_display_core(bool display);
	bool display_core() const { return display_core_; }
	// Indices outside "Group By" are ignored.
	void set_group_algo(int index);
	// One engine frame, run VIEWPORT_FRAMES times by a "From Viewport" refresh.
	void set_frame_function(std::function<void()> run_frame) { run_frame_ = std::move(run_frame); }

	// Selection writers, in asset GUIDs.
	void select_in_table(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void select_in_treemap(const Orvanta::Vector<Orvanta::OGUID> &guids);
	// The distinct GUIDs of the selected rows, in first-seen order; rows without an asset give none.
	Orvanta::Vector<Orvanta::OGUID> selected_guids() const;
	// The context menu for the selection: null without a selected asset. The caller owns it.
	QMenu *create_context_menu();

	// For tests and for the content profiler window.
	const TextureList &list() const { return list_; }
	TexturesModel *model() const { return model_; }
	TexturesFilterProxyModel *proxy() const { return proxy_; }
	QTableView *table() const { return table_; }
	widgets::TreemapData<TextureItem> &treemap() { return treemap_; }
	widgets::TreemapView *treemap_view() const { return treemap_view_; }
	ComboBox *location_combo() const { return location_combo_; }
	CheckBox *display_core_box() const { return display_core_box_; }
	ComboBox *group_combo() const { return group_combo_; }
	QPushButton *refresh_button() const { return refresh_; }
	QToolButton *help_button() const { return help_; }
	// "Textures Count", "Total Textures Video Memory", "Selected Textures Count",
	// "Selected Textures Video Memory".
	const Orvanta::Vector<QLabel *> &statistics_labels() const { return statistics_; }

signals:
	void showWhoUsesAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showWhatNodesUseAssets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void showWhatAssetsUsed(const Orvanta::Vector<Orvanta::OGUID> &guids);

public slots:
	// Path and extension of the asset's rows follow a rename or a move; the engine is not asked again.
	void assetChanged(const Orvanta::OGUID &guid);
	// The asset's rows leave the table; the treemap keeps them until the next refresh.
	void assetRemoved(const Orvanta::OGUID &guid);

protected:
	void showEvent(QShowEvent *event) override;

private:
	QWidget *build_table_pane();
	QLayout *build_tool_row();
	QLayout *build_statistics_row();
	QWidget *build_treemap_pane();
	void show_context_menu(const QPoint &globalPos);
	void update_statistics();
	// The list's items into the treemap, without the core ones while they are hidden.
	void update_treemap_items();

	void on_editor_selection_changed();
	void on_table_selection_changed();
	void on_treemap_selection_changed();
	static void select_in_editor(const Orvanta::Vector<Orvanta::OGUID> &guids);

	as::AssetManager *assets_;
	ThumbnailProvider thumbnails_;
	widgets::TreemapData<TextureItem> treemap_;
	TextureList list_;
	TexturesModel *model_ = nullptr;
	TexturesFilterProxyModel *proxy_ = nullptr;

	QTableView *table_ = nullptr;
	widgets::TreemapView *treemap_view_ = nullptr;
	ComboBox *location_combo_ = nullptr;
	CheckBox *display_core_box_ = nullptr;
	ComboBox *group_combo_ = nullptr;
	QPushButton *refresh_ = nullptr;
	QToolButton *help_ = nullptr;
	Orvanta::Vector<QLabel *> statistics_;
	std::function<void()> run_frame_;

	// Set while one selection handler runs: the others, reached through the changes it makes, do nothing.
	bool syncing_ = false;
	// Set while refresh runs: its frames handle events, which may ask for another refresh or change assets.
	bool refreshing_ = false;
	int location_ = 0;
	bool display_core_ = true;
};

} // namespace tprof

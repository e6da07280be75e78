#pragma once

#include "content_profiler/surface/model/SurfaceItem.h"
#include "content_profiler/surface/model/SurfaceTreemapTraits.h"
#include "content_profiler/treemap/TreemapData.h"

#include <Orvanta/HashMap.h>
#include <Orvanta/Vector.h>

#include <QWidget>

class CheckBox;
class ComboBox;
class ThumbnailProvider;

namespace widgets
{
class TreemapView;
}

namespace prof
{

// The surface page's treemap: every surface a rectangle sized by the "Sort By" figure, grouped by
// the "Group By" choice; with "Collapse the same" one rectangle stands for every record of the same
// mesh surface with the same figure. It keeps the maps between record keys and rectangle keys that
// the page's selection sync goes through.
class Treemap : public QWidget
{
	Q_OBJECT

public:
	enum Grouping
	{
		GROUP_DEFAULT = 0,
		GROUP_SURFACE = 1,
		GROUP_PREFIX = 2,
	};

	// thumbnails may be null (rectangles without icons).
	explicit Treemap(ThumbnailProvider *thumbnails);
	~Treemap() override;

	// Offers the value columns of that location (1 "From Viewport", 2 "From World") in "Sort By".
	void set_mode(int location);
	// The records of the last update; the caller runs combine_changed next.
	void set_items(Orvanta::Vector<SurfaceItem> items);
	const Orvanta::Vector<SurfaceItem> &items() const { return items_; }

	// The rectangle keys standing for these record keys, each once; an unknown key gives (-1, -1).
	Orvanta::Vector<SurfaceKey> to_representatives(const Orvanta::Vector<SurfaceKey> &keys) const;
	// Every record key these rectangle keys stand for, in order; unknown keys add nothing.
	Orvanta::Vector<SurfaceKey> to_members(const Orvanta::Vector<SurfaceKey> &keys) const;

	widgets::TreemapData<SurfaceItem> &data() { return data_; }
	const widgets::TreemapData<SurfaceItem> &data() const { return data_; }
	ComboBox *group_combo() const { return group_combo_; }
	ComboBox *sort_combo() const { return sort_combo_; }
	CheckBox *collapse_box() const { return collapse_box_; }
	widgets::TreemapView *view() const { return view_; }
	// The column whose figure sizes the rectangles; -1 while none is chosen.
	int sort_column() const { return sort_column_; }

public slots:
	void select_group(int index);
	void select_sort(int index);
	// Rebuilds the drawn records and both key maps from the records, plainly or collapsed.
	void combine_changed();

signals:
	void selectionChanged();

private:
	QLayout *build_controls();

	ComboBox *group_combo_ = nullptr;
	ComboBox *sort_combo_ = nullptr;
	CheckBox *collapse_box_ = nullptr;
	widgets::TreemapView *view_ = nullptr;
	Orvanta::Vector<SurfaceItem> items_;
	widgets::TreemapData<SurfaceItem> data_;
	Orvanta::HashMap<SurfaceKey, SurfaceKey, SurfaceKeyHash> representative_of_;
	Orvanta::HashMap<SurfaceKey, Orvanta::Vector<SurfaceKey>, SurfaceKeyHash> members_of_;
	int sort_column_ = -1;
};

} // namespace prof

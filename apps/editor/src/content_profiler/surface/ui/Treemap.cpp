#include "content_profiler/surface/ui/Treemap.h"

#include "content_profiler/surface/model/Item.h"
#include "content_profiler/surface/model/SurfaceCollapse.h"
#include "content_profiler/surface/model/SurfaceGroupKeys.h"
#include "content_profiler/surface/model/SurfaceValueColumns.h"
#include "content_profiler/treemap/TreemapGroupAlgo.h"

#include <zedaraveri/CheckBox.h>
#include <zedaraveri/ComboBox.h>
#include <zedaraveri/widgets/treemap/TreemapView.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace prof
{

Treemap::Treemap(ThumbnailProvider *thumbnails) : QWidget(nullptr), data_(thumbnails)
{
	connect(&data_.selection(), &widgets::TreemapSelectionBase::selectionChanged, this, &Treemap::selectionChanged);

	auto *layout = new QVBoxLayout(this);
	layout->addLayout(build_controls());
	view_ = new widgets::TreemapView;
	layout->addWidget(view_, 1);
	data_.scene().setView(view_);

	data_.set_group_algo(std::make_unique<widgets::GroupByDefault<SurfaceItem>>());
	select_sort(0);
}

Treemap::~Treemap()
{
	// The view shows the scene, a member: it goes before the members do.
	delete view_;
}

QLayout *Treemap::build_controls()
{
	group_combo_ = new ComboBox;
	group_combo_->addItem(tr("Default"));
	group_combo_->addItem(tr("Surface"));
	group_combo_->addItem(tr("Prefix"));
	connect(group_combo_, qOverload<int>(&QComboBox::currentIndexChanged), this, &Treemap::select_group);

	sort_combo_ = new ComboBox;
	connect(sort_combo_, qOverload<int>(&QComboBox::currentIndexChanged), this, &Treemap::select_sort);

	collapse_box_ = new CheckBox;
	collapse_box_->setChecked(false);
	connect(collapse_box_, &QCheckBox::clicked, this, &Treemap::combine_changed);

	auto *row = new QHBoxLayout;
	row->addWidget(new QLabel(tr("Group By")));
	row->addWidget(group_combo_);
	row->addWidget(new QLabel(tr("Sort By")));
	row->addWidget(sort_combo_);
	row->addStretch(1);
	row->addWidget(new QLabel(tr("Collapse the same")));
	row->addWidget(collapse_box_);
	return row;
}

void Treemap::set_mode(int location)
{
	const Orvanta::Vector<QString> titles = Item::column_titles();
	{
		// Emptying and refilling the combo would lay the old location's records out twice; the
		// caller collects the new location's records next, and that lays them out once.
		const QSignalBlocker quiet(sort_combo_);
		sort_combo_->clear();
		for (const int column : value_columns(location))
			sort_combo_->addItem(titles[column], column);
	}
	const int column = sort_combo_->itemData(sort_combo_->currentIndex()).toInt();
	if (is_value_column(column))
	{
		sort_column_ = column;
		data_.set_value(value_function(column));
	}
}

void Treemap::set_items(Orvanta::Vector<SurfaceItem> items)
{
	items_ = std::move(items);
}

void Treemap::select_group(int index)
{
	switch (index)
	{
	case GROUP_DEFAULT:
		data_.set_group_algo(std::make_unique<widgets::GroupByDefault<SurfaceItem>>());
		break;
	case GROUP_SURFACE:
		data_.set_group_algo(createGroupBySurface());
		break;
	case GROUP_PREFIX:
		data_.set_group_algo(createGroupByPrefix());
		break;
	default:
		break;
	}
}

void Treemap::select_sort(int index)
{
	const int column = sort_combo_ ? sort_combo_->itemData(index).toInt() : 0;
	if (is_value_column(column))
	{
		sort_column_ = column;
		data_.set_value(value_function(column));
	}
	combine_changed();
}

void Treemap::combine_changed()
{
	representative_of_.clear();
	members_of_.clear();
	// Collapsing compares figures: without one chosen, the records are only kept plainly (and the
	// treemap draws nothing until a figure is chosen).
	const bool collapsed = collapse_box_ && collapse_box_->isChecked() && data_.has_value();
	SurfaceCollapse result = collapsed ? collapse_same(items_, data_.value()) : collapse_plain(items_);
	representative_of_ = std::move(result.representative_of);
	members_of_ = std::move(result.members_of);
	data_.set_items(std::move(result.drawn));
	data_.rebuild();
}

Orvanta::Vector<SurfaceKey> Treemap::to_representatives(const Orvanta::Vector<SurfaceKey> &keys) const
{
	return prof::to_representatives(representative_of_, keys);
}

Orvanta::Vector<SurfaceKey> Treemap::to_members(const Orvanta::Vector<SurfaceKey> &keys) const
{
	return prof::to_members(members_of_, keys);
}

} // namespace prof

#pragma once

// The bodies of TreemapData and TreemapSelection; included by TreemapData.h.

#include <zedaraveri/mat/ThumbnailProvider.h>

#include <QGraphicsItem>
#include <QObject>

#include <cmath>
#include <utility>

namespace widgets
{

template <class Item>
TreemapSelection<Item>::TreemapSelection(const TreemapData<Item> &owner) : owner_(owner)
{
}

template <class Item>
Orvanta::Vector<typename TreemapSelection<Item>::Key> TreemapSelection<Item>::selected_keys() const
{
	const Orvanta::Vector<Item> &items = owner_.items();
	Orvanta::Vector<Key> keys;
	for (const QGraphicsItem *selected : owner_.scene().selectedItems())
	{
		auto found = rect_index_.find(selected);
		// Items replaced but not yet laid out again may be fewer than the rectangles.
		if (found != rect_index_.end() && found->second < items.size())
			keys.append(TreemapItemTraits<Item>::key(items[found->second]));
	}
	return keys;
}

template <class Item>
void TreemapSelection<Item>::select_keys(const Orvanta::Vector<Key> &keys)
{
	const Orvanta::Vector<TreemapRect *> &rects = owner_.rect_items();
	for (const Key &key : keys)
	{
		auto found = key_index_.find(key);
		if (found != key_index_.end() && rects[found->second])
			rects[found->second]->setSelected(true);
	}
}

template <class Item>
void TreemapSelection<Item>::rebuild_index()
{
	const Orvanta::Vector<Item> &items = owner_.items();
	const Orvanta::Vector<TreemapRect *> &rects = owner_.rect_items();
	key_index_.clear();
	key_index_.reserve(items.size());
	for (int i = 0; i < items.size(); ++i)
		key_index_.append(TreemapItemTraits<Item>::key(items[i]), i);
	rect_index_.clear();
	rect_index_.reserve(rects.size());
	for (int i = 0; i < rects.size(); ++i)
		if (rects[i])
			rect_index_.append(rects[i], i);
}

template <class Item>
TreemapData<Item>::TreemapData(ThumbnailProvider *thumbnails, std::unique_ptr<ITreemapPartitionAlgo> partition)
	: thumbnails_(thumbnails), scene_(rect_items_), selection_(*this), partition_(std::move(partition))
{
	if (!partition_)
		partition_ = createSquarifyStripAlgo();
	scene_.setSceneRect(0.0, 0.0, 1000.0, 1000.0);
	QObject::connect(&scene_, &QGraphicsScene::selectionChanged, &selection_, &TreemapSelectionBase::selectionChanged);
	if (thumbnails)
		QObject::connect(thumbnails, &ThumbnailProvider::updateThumbnail, &selection_,
			[this](const Orvanta::OGUID &guid, const QIcon &icon) { on_thumbnail_updated(guid, icon); });
}

// The selection goes before the scene deletes its rectangles, and takes its connections with it.
template <class Item>
TreemapData<Item>::~TreemapData() = default;

template <class Item>
const Orvanta::Vector<Item> &TreemapData<Item>::items() const
{
	return items_;
}

template <class Item>
void TreemapData<Item>::set_items(Orvanta::Vector<Item> items)
{
	items_ = std::move(items);
}

template <class Item>
const typename TreemapData<Item>::ValueFunction &TreemapData<Item>::value() const
{
	return value_;
}

template <class Item>
bool TreemapData<Item>::has_value() const
{
	return static_cast<bool>(value_);
}

template <class Item>
void TreemapData<Item>::set_value(ValueFunction value)
{
	value_ = std::move(value);
}

template <class Item>
void TreemapData<Item>::set_group_algo(std::unique_ptr<ITreemapGroupAlgo<Item>> algo)
{
	std::unique_ptr<ITreemapGroupAlgo<Item>> old = std::move(group_algo_);
	group_algo_ = std::move(algo);
	old.reset();
	rebuild();
}

template <class Item>
const ITreemapPartitionAlgo &TreemapData<Item>::partition_algo() const
{
	return *partition_;
}

template <class Item>
void TreemapData<Item>::rebuild()
{
	const int n = items_.size();
	TreemapGroupResult result;
	// A grouping asks every item's value: without a value function there is nothing to lay out.
	if (group_algo_ && value_)
		result = group_algo_->group(*this);
	if (result.rects.size() != n || result.groups.size() != n)
	{
		result.rects.clear();
		result.rects.resize(n);
		result.groups.clear();
		result.groups.resize(n);
	}
	rects_ = std::move(result.rects);
	groups_ = std::move(result.groups);
	create_rects();
	selection_.rebuild_index();
	fill_icons();
}

template <class Item>
void TreemapData<Item>::create_rects()
{
	// The single-precision 0.000001, compared in double; a NaN size fails it too.
	constexpr double MIN_SIZE = 9.999999974752427e-7;
	selection_.forget_rects();
	scene_.clearRects();
	rect_items_.clear();
	rect_items_.resize(items_.size());
	for (int i = 0; i < items_.size(); ++i)
	{
		const QRectF &unit = rects_[i];
		const double x = unit.x() * 1000.0;
		const double y = unit.y() * 1000.0;
		const double width = unit.width() * 1000.0;
		const double height = unit.height() * 1000.0;
		if (!(std::abs(width) >= MIN_SIZE && std::abs(height) >= MIN_SIZE))
			continue;
		TreemapRect *rect = new TreemapRect(x, y, width, height);
		rect->setText(Traits::text(items_[i]));
		rect->setColors(colors_.getNormalColor(groups_[i]), colors_.getSelectionColor(groups_[i]));
		scene_.addItem(rect);
		rect_items_[i] = rect;
	}
}

template <class Item>
void TreemapData<Item>::fill_icons()
{
	icon_items_.clear();
	if (!thumbnails_)
		return;
	for (int i = 0; i < rect_items_.size(); ++i)
	{
		if (!rect_items_[i])
			continue;
		const Orvanta::OGUID guid = Traits::icon(items_[i]);
		rect_items_[i]->setIcon(thumbnails_->requestIcon(guid));
		icon_items_[guid].append(i);
	}
}

template <class Item>
void TreemapData<Item>::on_thumbnail_updated(const Orvanta::OGUID &guid, const QIcon &icon)
{
	auto found = icon_items_.find(guid);
	if (found == icon_items_.end())
		return;
	for (int i : found->second)
		if (i < rect_items_.size() && rect_items_[i])
			rect_items_[i]->setIcon(icon);
}

template <class Item>
const Orvanta::Vector<QRectF> &TreemapData<Item>::rects() const
{
	return rects_;
}

template <class Item>
const Orvanta::Vector<int> &TreemapData<Item>::groups() const
{
	return groups_;
}

template <class Item>
const Orvanta::Vector<TreemapRect *> &TreemapData<Item>::rect_items() const
{
	return rect_items_;
}

template <class Item>
TreemapSceneImpl &TreemapData<Item>::scene()
{
	return scene_;
}

template <class Item>
const TreemapSceneImpl &TreemapData<Item>::scene() const
{
	return scene_;
}

template <class Item>
TreemapSelection<Item> &TreemapData<Item>::selection()
{
	return selection_;
}

template <class Item>
const TreemapSelection<Item> &TreemapData<Item>::selection() const
{
	return selection_;
}

template <class Item>
void TreemapData<Item>::select_only(const Orvanta::Vector<Key> &keys)
{
	scene_.clearSelection();
	const bool wasBlocked = scene_.blockSignals(true);
	selection_.select_keys(keys);
	emit selection_.selectionChanged();
	scene_.blockSignals(wasBlocked);
}

} // namespace widgets

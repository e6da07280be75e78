#pragma once

#include "content_profiler/treemap/TreemapGroupAlgo.h"
#include "content_profiler/treemap/TreemapItemTraits.h"

#include <zedaraveri/widgets/treemap/TreemapColorProvider.h>
#include <zedaraveri/widgets/treemap/TreemapPartition.h>
#include <zedaraveri/widgets/treemap/TreemapRect.h>
#include <zedaraveri/widgets/treemap/TreemapSceneImpl.h>
#include <zedaraveri/widgets/treemap/TreemapSelectionBase.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QIcon>
#include <QPointer>

#include <functional>
#include <memory>

class QGraphicsItem;
class ThumbnailProvider;

namespace widgets
{

template <class Item>
class TreemapData;

// A treemap's selection in keys: which rectangles are selected, as the keys of their items.
template <class Item>
class TreemapSelection : public TreemapSelectionBase
{
public:
	using Key = typename TreemapItemTraits<Item>::Key;

	explicit TreemapSelection(const TreemapData<Item> &owner);

	// The keys of the items behind the scene's selected rectangles, in the scene's order, repeats kept.
	Orvanta::Vector<Key> selected_keys() const;
	// Selects the rectangles of the items with these keys (without clearing first); keys without an
	// item, or whose item has no rectangle, are skipped.
	void select_keys(const Orvanta::Vector<Key> &keys);
	// Key -> item index over all items (a later item with the same key wins), rectangle -> item index.
	void rebuild_index();

private:
	friend class TreemapData<Item>;
	// Before the scene drops its rectangles, so that nothing maps to a deleted one meanwhile.
	void forget_rects() { rect_index_.clear(); }

	const TreemapData<Item> &owner_;
	Orvanta::HashMap<Key, int, typename TreemapItemTraits<Item>::KeyHash> key_index_;
	Orvanta::HashMap<const QGraphicsItem *, int> rect_index_;
};

// A profiler's treemap: its items, value function and grouping; the scene of rectangles made from
// the grouping's result, coloured by group, with the thumbnails of their items; and the selection.
template <class Item>
class TreemapData
{
public:
	using Traits = TreemapItemTraits<Item>;
	using Key = typename Traits::Key;
	using ValueFunction = std::function<double(const Item &)>;

	// thumbnails may be null (no icons). The partition is the squarified one unless given.
	explicit TreemapData(ThumbnailProvider *thumbnails,
		std::unique_ptr<ITreemapPartitionAlgo> partition = createSquarifyStripAlgo());
	~TreemapData();
	TreemapData(const TreemapData &) = delete;
	TreemapData &operator=(const TreemapData &) = delete;

	const Orvanta::Vector<Item> &items() const;
	// The callers rebuild afterwards.
	void set_items(Orvanta::Vector<Item> items);
	const ValueFunction &value() const;
	bool has_value() const;
	void set_value(ValueFunction value);
	// Takes the grouping, deletes the old one, rebuilds.
	void set_group_algo(std::unique_ptr<ITreemapGroupAlgo<Item>> algo);
	const ITreemapPartitionAlgo &partition_algo() const;

	// Groups (nothing is drawn while no value function or grouping is set), recreates the
	// rectangles, the selection's index and the icons.
	void rebuild();

	const Orvanta::Vector<QRectF> &rects() const;
	const Orvanta::Vector<int> &groups() const;
	// One per item; null where the item's rectangle is too small to draw.
	const Orvanta::Vector<TreemapRect *> &rect_items() const;
	TreemapSceneImpl &scene();
	const TreemapSceneImpl &scene() const;
	TreemapSelection<Item> &selection();
	const TreemapSelection<Item> &selection() const;
	// Selects exactly the rectangles of these keys; the scene's own change signal stays quiet and
	// the selection's selectionChanged fires once.
	void select_only(const Orvanta::Vector<Key> &keys);

	// A thumbnail that became ready: every rectangle showing that GUID gets it.
	void on_thumbnail_updated(const Orvanta::OGUID &guid, const QIcon &icon);

private:
	void create_rects();
	void fill_icons();

	QPointer<ThumbnailProvider> thumbnails_;
	Orvanta::Vector<Item> items_;
	Orvanta::Vector<QRectF> rects_;
	Orvanta::Vector<int> groups_;
	// Before the scene, which refers to it; the scene owns the items.
	Orvanta::Vector<TreemapRect *> rect_items_;
	TreemapSceneImpl scene_;
	// After the scene: goes first, taking its connections with it.
	TreemapSelection<Item> selection_;
	TreemapColorProvider colors_;
	Orvanta::HashMap<Orvanta::OGUID, Orvanta::Vector<int>> icon_items_;
	std::unique_ptr<ITreemapPartitionAlgo> partition_;
	std::unique_ptr<ITreemapGroupAlgo<Item>> group_algo_;
	ValueFunction value_;
};

} // namespace widgets

#include "content_profiler/treemap/TreemapData-inl.h"

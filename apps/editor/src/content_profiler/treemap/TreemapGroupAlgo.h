#pragma once

#include "content_profiler/treemap/TreemapGroupKeyHash.h"

#include <Orvanta/HashMap.h>
#include <Orvanta/Vector.h>

#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

namespace widgets
{

template <class Item>
class TreemapData;

// One rectangle in the unit square and one group index (from 0, dense) per item, in item order.
struct TreemapGroupResult
{
	Orvanta::Vector<QRectF> rects;
	Orvanta::Vector<int> groups;
};

// Lays the items of a treemap out in groups. Neither copyable nor movable; a treemap holds one and
// replaces it whole.
template <class Item>
class ITreemapGroupAlgo
{
public:
	ITreemapGroupAlgo() = default;
	ITreemapGroupAlgo(const ITreemapGroupAlgo &) = delete;
	ITreemapGroupAlgo &operator=(const ITreemapGroupAlgo &) = delete;
	virtual ~ITreemapGroupAlgo() = default;

	// Reads the data's items, partition algorithm and value function (which must be set). Values
	// that are NaN, infinite or negative weigh 0.
	virtual TreemapGroupResult group(const TreemapData<Item> &data) = 0;
};

// Every item in group 0, one split of the unit square.
template <class Item>
class GroupByDefault : public ITreemapGroupAlgo<Item>
{
public:
	TreemapGroupResult group(const TreemapData<Item> &data) override;
};

// One group per key: the unit square is split among the groups by their summed weights, then each
// group's rectangle among its items. Groups come in the key table's order (the same in every run),
// the items of a group in ascending index order.
template <class Item, class Key>
class GroupByKey : public ITreemapGroupAlgo<Item>
{
public:
	TreemapGroupResult group(const TreemapData<Item> &data) override;
	virtual Key key(const Item &item) const = 0;
};

// Groups by the extension of the item's path, letter case as written ("PNG" and "png" apart).
template <class Item>
class GroupByExt : public GroupByKey<Item, QString>
{
public:
	QString key(const Item &item) const override;
};

template <class Item>
std::unique_ptr<ITreemapGroupAlgo<Item>> createGroupByExt()
{
	return std::make_unique<GroupByExt<Item>>();
}

// Groups by the folder of the item's path, nested as the folder tree: each folder's rectangle is
// split between its own files (first part) and its subfolders; subfolders are laid out, and their
// groups numbered, before their parent's files. A folder without files of its own has no group.
template <class Item>
class GroupByDir : public ITreemapGroupAlgo<Item>
{
public:
	TreemapGroupResult group(const TreemapData<Item> &data) override;

private:
	using DirHash = GroupKeyHash<QString>;

	void layoutFolder(const QString &dir, const QRectF &rect);
	void layoutFiles(const QString &dir, const QRectF &rect);

	// Working memory of one call, kept to reuse its storage.
	const TreemapData<Item> *data_ = nullptr;
	int next_group_ = 0;
	Orvanta::Vector<double> weights_;
	Orvanta::HashMap<QString, double, DirHash> own_weight_;
	Orvanta::HashMap<QString, double, DirHash> total_weight_;
	Orvanta::HashMap<QString, Orvanta::Vector<int>, DirHash> files_;
	Orvanta::HashMap<QString, Orvanta::Vector<QString>, DirHash> children_;
	TreemapGroupResult result_;
};

} // namespace widgets

#include "content_profiler/treemap/TreemapGroupAlgo-inl.h"

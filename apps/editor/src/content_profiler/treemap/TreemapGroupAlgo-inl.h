#pragma once

// The bodies of the grouping algorithms; included by TreemapGroupAlgo.h. They read the treemap data,
// so TreemapData.h comes with them.

#include "content_profiler/treemap/TreemapData.h"
#include "content_profiler/treemap/TreemapDirectoryPath.h"
#include "content_profiler/treemap/TreemapItemTraits.h"

#include <zedaraveri/core/Paths.h>
#include <zedaraveri/widgets/treemap/TreemapPartition.h>

#include <QSet>

#include <cmath>
#include <utility>

namespace widgets
{

namespace treemap_detail
{

// What the partition gets for a value: an infinite distance or a NaN must not take the whole map
// nor poison its group's sum.
inline double weight(double value)
{
	return std::isfinite(value) && value > 0.0 ? value : 0.0;
}

template <class Item>
Orvanta::Vector<double> weights(const TreemapData<Item> &data)
{
	const Orvanta::Vector<Item> &items = data.items();
	const auto &value = data.value();
	Orvanta::Vector<double> result;
	result.resize(items.size());
	for (int i = 0; i < items.size(); ++i)
		result[i] = weight(value(items[i]));
	return result;
}

// One rectangle per weight even from a partition that answers short.
inline Orvanta::Vector<QRectF> partition(const ITreemapPartitionAlgo &algo, const Orvanta::Vector<double> &weights,
	const QRectF &rect)
{
	Orvanta::Vector<QRectF> parts = algo.partition(weights, rect);
	if (parts.size() != weights.size())
		parts.resize(weights.size());
	return parts;
}

inline QRectF unitSquare()
{
	return QRectF(0.0, 0.0, 1.0, 1.0);
}

} // namespace treemap_detail

template <class Item>
TreemapGroupResult GroupByDefault<Item>::group(const TreemapData<Item> &data)
{
	TreemapGroupResult result;
	const Orvanta::Vector<double> weights = treemap_detail::weights(data);
	result.rects = treemap_detail::partition(data.partition_algo(), weights, treemap_detail::unitSquare());
	result.groups.resize(weights.size());
	return result;
}

template <class Item, class Key>
TreemapGroupResult GroupByKey<Item, Key>::group(const TreemapData<Item> &data)
{
	const Orvanta::Vector<Item> &items = data.items();
	const int n = items.size();
	const Orvanta::Vector<double> weights = treemap_detail::weights(data);

	Orvanta::HashMap<Key, Orvanta::Vector<int>, GroupKeyHash<Key>> table;
	table.reserve(n);
	for (int i = 0; i < n; ++i)
		table[key(items[i])].append(i);
	Orvanta::Vector<Orvanta::Vector<int>> members;
	members.reserve(table.size());
	for (auto &entry : table)
		members.append(std::move(entry.second));

	Orvanta::Vector<double> group_weights;
	group_weights.resize(members.size());
	for (int g = 0; g < members.size(); ++g)
		for (int i : members[g])
			group_weights[g] += weights[i];
	const ITreemapPartitionAlgo &algo = data.partition_algo();
	const Orvanta::Vector<QRectF> group_rects =
		treemap_detail::partition(algo, group_weights, treemap_detail::unitSquare());

	TreemapGroupResult result;
	result.rects.resize(n);
	result.groups.resize(n);
	Orvanta::Vector<double> member_weights;
	for (int g = 0; g < members.size(); ++g)
	{
		const Orvanta::Vector<int> &group = members[g];
		member_weights.resize(group.size());
		for (int k = 0; k < group.size(); ++k)
			member_weights[k] = weights[group[k]];
		const Orvanta::Vector<QRectF> parts = treemap_detail::partition(algo, member_weights, group_rects[g]);
		for (int k = 0; k < group.size(); ++k)
		{
			result.rects[group[k]] = parts[k];
			result.groups[group[k]] = g;
		}
	}
	return result;
}

template <class Item>
QString GroupByExt<Item>::key(const Item &item) const
{
	return core::getExtension(TreemapItemTraits<Item>::path(item));
}

template <class Item>
TreemapGroupResult GroupByDir<Item>::group(const TreemapData<Item> &data)
{
	const Orvanta::Vector<Item> &items = data.items();
	const int n = items.size();
	data_ = &data;
	next_group_ = 0;
	own_weight_.clear();
	total_weight_.clear();
	files_.clear();
	children_.clear();
	result_ = TreemapGroupResult();
	result_.rects.resize(n);
	result_.groups.resize(n);

	weights_ = treemap_detail::weights(data);
	const Orvanta::Vector<double> &weights = weights_;
	// Folders in the order their first file comes; the walk up is done once per folder with the
	// sum of its files, which numbers children in the same first-seen order as a walk per file.
	Orvanta::Vector<QString> folders;
	for (int i = 0; i < n; ++i)
	{
		const QString dir = parentDirectory(TreemapItemTraits<Item>::path(items[i]));
		auto files = files_.find(dir);
		if (files == files_.end())
		{
			folders.append(dir);
			files_[dir].append(i);
		}
		else
			files->second.append(i);
		own_weight_[dir] += weights[i];
	}
	// Each folder has one parent, so a folder linked once is never linked again: a set, not a scan of
	// the siblings, which would be quadratic under a folder of many folders.
	QSet<QString> linked;
	for (const QString &folder : folders)
	{
		const double weight = own_weight_.value(folder);
		QString cur = folder;
		for (;;)
		{
			total_weight_[cur] += weight;
			if (cur.isEmpty())
				break;
			QString parent = parentDirectory(cur);
			// A root that is its own parent ("/") hangs under the empty root, where the walk ends.
			if (parent.size() >= cur.size())
				parent.clear();
			if (!linked.contains(cur))
			{
				linked.insert(cur);
				children_[parent].append(cur);
			}
			cur = std::move(parent);
		}
	}

	if (n > 0)
		layoutFolder(QString(), treemap_detail::unitSquare());
	data_ = nullptr;
	return std::move(result_);
}

template <class Item>
void GroupByDir<Item>::layoutFolder(const QString &root, const QRectF &rect)
{
	// Depth first with a stack of its own: a path may be as deep as the engine lets it be.
	struct Frame
	{
		QString dir;
		Orvanta::Vector<QRectF> parts;
		int next_child = 0;
	};
	const ITreemapPartitionAlgo &algo = data_->partition_algo();
	Orvanta::Vector<Frame> stack;
	Orvanta::Vector<double> weights;

	auto enter = [&](const QString &dir, const QRectF &r) {
		auto children = children_.find(dir);
		if (children == children_.end())
		{
			layoutFiles(dir, r);
			return;
		}
		weights.clear();
		weights.append(own_weight_.value(dir));
		for (const QString &child : children->second)
			weights.append(total_weight_.value(child));
		stack.append(Frame{dir, treemap_detail::partition(algo, weights, r), 0});
	};

	enter(root, rect);
	while (!stack.empty())
	{
		Frame &top = stack.last();
		const Orvanta::Vector<QString> &children = children_.find(top.dir)->second;
		if (top.next_child < children.size())
		{
			const int k = top.next_child++;
			// enter may grow the stack: copy what it needs from the frame first.
			const QString child = children[k];
			const QRectF part = top.parts[k + 1];
			enter(child, part);
			continue;
		}
		const QString dir = std::move(top.dir);
		const QRectF own = top.parts[0];
		stack.removeLast();
		layoutFiles(dir, own);
	}
}

template <class Item>
void GroupByDir<Item>::layoutFiles(const QString &dir, const QRectF &rect)
{
	auto files = files_.find(dir);
	if (files == files_.end())
		return;
	const Orvanta::Vector<int> &indices = files->second;
	Orvanta::Vector<double> weights;
	weights.resize(indices.size());
	for (int k = 0; k < indices.size(); ++k)
		weights[k] = weights_[indices[k]];
	const Orvanta::Vector<QRectF> parts = treemap_detail::partition(data_->partition_algo(), weights, rect);
	for (int k = 0; k < indices.size(); ++k)
	{
		result_.rects[indices[k]] = parts[k];
		result_.groups[indices[k]] = next_group_;
	}
	++next_group_;
}

} // namespace widgets

// The surface page's selection sync: table rows, treemap rectangles and the editor's selection.

#include "content_profiler/surface/ui/SurfaceProfiler.h"

#include "content_profiler/surface/model/Item.h"
#include "content_profiler/surface/ui/Treemap.h"

#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/core/ModelIndex.h>
#include <zedaraveri/core/TreeModel.h>
#include <zedaraveri/selection/IndexList.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectionAction.h>
#include <zedaraveri/selection/SelectorNodes.h>

#include <Orvanta/Decal.h>
#include <Orvanta/World.h>

#include <QItemSelection>
#include <QItemSelectionModel>
#include <QScopedValueRollback>

namespace prof
{

namespace
{

using OrvantaEditor::IndexList;
using OrvantaEditor::Selection;
using OrvantaEditor::SelectionAction;
using OrvantaEditor::SelectorNodes;

SurfaceKey key_of(const QModelIndex &index)
{
	return {index.data(Item::NODE_ID_ROLE).toInt(), index.data(Item::SURFACE_ROLE).toInt()};
}

} // namespace

void SurfaceProfiler::fill_item_index()
{
	sync_.index.clear();
	core::TreeItem *root = model_->root();
	sync_.index.reserve(root->childCount());
	for (int row = 0; row < root->childCount(); ++row)
	{
		core::TreeItem *item = root->child(row);
		sync_.index[{item->data(0, Item::NODE_ID_ROLE).toInt(), item->data(0, Item::SURFACE_ROLE).toInt()}] = item;
	}
}

void SurfaceProfiler::on_tree_selection_changed()
{
	if (sync_.busy)
		return;
	const QScopedValueRollback<bool> busy(sync_.busy, true);
	Orvanta::Vector<SurfaceKey> keys;
	for (const QModelIndex &row : tree_->selectionModel()->selectedRows(0))
		keys.append(key_of(row));
	select_in_editor(keys);
	select_in_treemap(keys);
}

void SurfaceProfiler::on_editor_selection_changed()
{
	if (sync_.busy)
		return;
	const QScopedValueRollback<bool> busy(sync_.busy, true);
	Orvanta::Vector<SurfaceKey> keys;
	// An emptied selection holds no selector at all; it empties the page's selections too. A
	// selection of assets says nothing about surfaces.
	const OrvantaEditor::Selector *selector = Selection::getSelector();
	if (selector && !selector->isEmpty())
	{
		const SelectorNodes *nodes = Selection::getSelectorNodes();
		if (!nodes)
			return;
		for (const Orvanta::Ptr<Orvanta::Node> &node : nodes->getNodes())
		{
			if (Orvanta::DecalMesh::convertible(node))
			{
				keys.append({node->getID(), 0});
				continue;
			}
			if (const IndexList *list = nodes->getIndexList(node))
				for (const int surface : list->getSubObjectIndexes(IndexList::SUB_OBJECT_SURFACE))
					keys.append({node->getID(), surface});
		}
	}
	select_in_tree(keys);
	select_in_treemap(keys);
}

void SurfaceProfiler::on_treemap_selection_changed()
{
	if (sync_.busy)
		return;
	const QScopedValueRollback<bool> busy(sync_.busy, true);
	const Orvanta::Vector<SurfaceKey> keys = treemap_->to_members(treemap_->data().selection().selected_keys());
	select_in_editor(keys);
	select_in_tree(keys);
}

Orvanta::Ptr<Orvanta::Node> SurfaceProfiler::outer_reference(const Orvanta::Ptr<Orvanta::Node> &node)
{
	Orvanta::Ptr<Orvanta::Node> outer;
	for (Orvanta::Ptr<Orvanta::Node> at = node; at;)
	{
		if (at->getType() == Orvanta::Node::NODE_REFERENCE)
			outer = at;
		Orvanta::Ptr<Orvanta::Node> parent = at->getParent();
		at = parent ? parent : at->getPossessor();
	}
	return outer;
}

void SurfaceProfiler::select_in_editor(const Orvanta::Vector<SurfaceKey> &keys)
{
	SelectorNodes *selector = SelectorNodes::createObjectsSelector({});
	for (const SurfaceKey &key : keys)
	{
		// The row may name a node removed since the refresh.
		const Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(key.first);
		if (!node)
			continue;
		// A reference's content is edited through the reference: it is what the editor selects.
		if (const Orvanta::Ptr<Orvanta::Node> reference = outer_reference(node))
		{
			selector->extend(reference);
			continue;
		}
		selector->extend(node);
		IndexList *list = selector->getIndexList(node);
		if (!list)
		{
			list = new IndexList;
			selector->extend(node, list);
		}
		list->extend(IndexList::SUB_OBJECT_SURFACE, key.second);
	}
	SelectionAction::applySelection(selector);
}

void SurfaceProfiler::select_in_tree(const Orvanta::Vector<SurfaceKey> &keys)
{
	QItemSelection rows;
	for (const SurfaceKey &key : keys)
	{
		const auto found = sync_.index.find(key);
		if (found == sync_.index.end())
			continue;
		const QModelIndex row = core::mapFromSource(sort_model_, model_->indexOf(found->second));
		if (row.isValid())
			rows.append(QItemSelectionRange(row));
	}
	tree_->selectionModel()->select(rows, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
	if (!rows.isEmpty())
		tree_->scrollTo(rows.first().topLeft(), QAbstractItemView::EnsureVisible);
}

void SurfaceProfiler::select_in_treemap(const Orvanta::Vector<SurfaceKey> &keys)
{
	treemap_->data().select_only(treemap_->to_representatives(keys));
}

} // namespace prof

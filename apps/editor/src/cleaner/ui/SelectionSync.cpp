#include "cleaner/ui/SelectionSync.h"

#include "cleaner/model/LostAssetsTableModel.h"
#include "cleaner/model/LostRuntimesTableModel.h"
#include "cleaner/model/UnusedAssetsTableModel.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectionAction.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/selection/SelectorNodes.h>

#include <Orvanta/World.h>

#include <QItemSelection>
#include <QItemSelectionModel>
#include <QScopedValueRollback>
#include <QSet>
#include <QTableView>

#include <algorithm>
#include <iterator>

namespace cleaner
{

namespace
{

using OrvantaEditor::Selection;
using OrvantaEditor::SelectionAction;
using OrvantaEditor::Selector;
using OrvantaEditor::SelectorGUIDs;
using OrvantaEditor::SelectorNodes;

// The distinct non-empty GUIDs under role in the indexes, in first-seen order.
Orvanta::Vector<Orvanta::OGUID> distinct_guids(const QModelIndexList &indexes, int role)
{
	Orvanta::Vector<Orvanta::OGUID> result;
	QSet<Orvanta::OGUID> seen;
	for (const QModelIndex &index : indexes)
	{
		const Orvanta::OGUID guid = index.data(role).value<Orvanta::OGUID>();
		if (!guid.isEmpty() && !seen.contains(guid))
		{
			seen.insert(guid);
			result.append(guid);
		}
	}
	return result;
}

void apply_runtimes(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	SelectionAction::applySelection(guids.empty() ? nullptr : SelectorGUIDs::createRuntimesSelector(guids));
}

// The cells of every key, keys taken in order.
template <class Key, class Lookup>
QModelIndexList cells_of(const Orvanta::Vector<Key> &keys, Lookup lookup)
{
	QModelIndexList cells;
	for (const Key &key : keys)
		cells += lookup(key);
	return cells;
}

QModelIndexList selected_indexes(const QTableView *view)
{
	return view && view->selectionModel() ? view->selectionModel()->selectedIndexes() : QModelIndexList();
}

} // namespace

SelectionSync::SelectionSync(as::AssetManager *assets, WorldControls *world, QTableView *unusedView,
	UnusedAssetsTableModel *unused, QTableView *lostAssetsView, LostAssetsTableModel *lostAssets,
	QTableView *lostRuntimesView, LostRuntimesTableModel *lostRuntimes, QObject *parent)
	: QObject(parent), assets_(assets), world_(world), unused_view_(unusedView), unused_(unused),
	  lost_assets_view_(lostAssetsView), lost_assets_(lostAssets), lost_runtimes_view_(lostRuntimesView),
	  lost_runtimes_(lostRuntimes)
{
	as::registerMetaTypes();
	if (Selection *selection = Selection::instance())
		connect(selection, &Selection::changed, this, &SelectionSync::on_selection_changed);
	const auto follow = [this](QTableView *view, void (SelectionSync::*handler)()) {
		if (view && view->selectionModel())
			connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, handler);
	};
	follow(unused_view_, &SelectionSync::on_unused_selection_changed);
	follow(lost_assets_view_, &SelectionSync::on_lost_assets_selection_changed);
	follow(lost_runtimes_view_, &SelectionSync::on_lost_runtimes_selection_changed);
}

SelectionSync::~SelectionSync() = default;

void SelectionSync::on_selection_changed()
{
	if (unused_guard_ || lost_assets_guard_ || lost_runtimes_guard_)
		return;
	const Selector *selector = Selection::getSelector();
	const int type = selector ? selector->type() : -1;
	if (type == Selector::TYPE_NODES)
	{
		Orvanta::Vector<NodeKey> keys;
		for (const Orvanta::Ptr<Orvanta::Node> &node : static_cast<const SelectorNodes *>(selector)->getNodes())
			keys.append(node_key(node));
		select_unused_assets({});
		select_lost_asset_nodes(keys);
		select_lost_runtime_nodes(keys);
	}
	else if (type == Selector::TYPE_MATERIALS || type == Selector::TYPE_PROPERTIES || type == Selector::TYPE_RUNTIMES)
	{
		// A runtime stands for the asset that owns it.
		Orvanta::Vector<Orvanta::OGUID> guids = static_cast<const SelectorGUIDs *>(selector)->getGUIDs();
		for (Orvanta::OGUID &guid : guids)
		{
			if (assets_ && assets_->hasRuntime(guid))
			{
				const Orvanta::OGUID owner = assets_->assetGUIDByRuntimeGUID(guid);
				if (!owner.isEmpty())
					guid = owner;
			}
		}
		select_unused_assets(guids);
		select_lost_assets(guids);
		select_lost_runtimes(guids);
	}
	else
	{
		select_unused_assets({});
		select_lost_assets({});
		select_lost_runtimes({});
	}
}

void SelectionSync::on_unused_selection_changed()
{
	if (unused_guard_)
		return;
	const QScopedValueRollback<bool> guard(unused_guard_, true);
	apply_runtimes(distinct_guids(selected_indexes(unused_view_), UnusedAssetsTableModel::GUID_ROLE));
}

void SelectionSync::on_lost_assets_selection_changed()
{
	if (lost_assets_guard_)
		return;
	const QScopedValueRollback<bool> guard(lost_assets_guard_, true);
	const QModelIndexList selected = selected_indexes(lost_assets_view_);
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes;
	// Each row once, whatever its node ID: rows of other worlds and rows found by name share IDs.
	QSet<int> handledRows;
	for (const QModelIndex &index : selected)
	{
		if (handledRows.contains(index.row()))
			continue;
		handledRows.insert(index.row());
		const Orvanta::Ptr<Orvanta::Node> node = lost_asset_node(index);
		if (node && !nodes.contains(node))
			nodes.append(node);
	}
	if (!nodes.empty())
	{
		SelectionAction::applySelection(SelectorNodes::createObjectsSelector(nodes));
		return;
	}
	apply_runtimes(distinct_guids(selected, LostAssetsTableModel::ASSET_GUID_ROLE));
}

void SelectionSync::on_lost_runtimes_selection_changed()
{
	if (lost_runtimes_guard_)
		return;
	const QScopedValueRollback<bool> guard(lost_runtimes_guard_, true);
	const QModelIndexList selected = selected_indexes(lost_runtimes_view_);
	QModelIndexList firstCells;
	std::copy_if(selected.begin(), selected.end(), std::back_inserter(firstCells),
		[](const QModelIndex &index) { return index.column() == 0; });
	const bool oneWholeRow = lost_runtimes_ && !selected.isEmpty() && selected.size() == lost_runtimes_->columnCount()
		&& std::all_of(selected.begin(), selected.end(),
			[&](const QModelIndex &index) { return index.row() == selected.first().row(); });
	if (oneWholeRow)
	{
		if (const Orvanta::Ptr<Orvanta::Node> node = lost_runtime_node(selected.first().row()))
		{
			SelectionAction::applySelection(SelectorNodes::createObjectsSelector({node}));
			return;
		}
	}
	apply_runtimes(distinct_guids(firstCells, LostRuntimesTableModel::GUID_ROLE));
}

void SelectionSync::select_unused_assets(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	select_rows(unused_view_, unused_guard_, cells_of(guids, [this](const Orvanta::OGUID &guid) {
		return unused_ ? unused_->indexes_of(guid) : QModelIndexList();
	}));
}

void SelectionSync::select_lost_assets(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	select_rows(lost_assets_view_, lost_assets_guard_, cells_of(guids, [this](const Orvanta::OGUID &guid) {
		return lost_assets_ ? lost_assets_->indexes_of(guid) : QModelIndexList();
	}));
}

void SelectionSync::select_lost_asset_nodes(const Orvanta::Vector<NodeKey> &keys)
{
	select_rows(lost_assets_view_, lost_assets_guard_, cells_of(keys, [this](const NodeKey &key) {
		return lost_assets_ ? lost_assets_->indexes_of(key.owner, key.id) : QModelIndexList();
	}));
}

void SelectionSync::select_lost_runtimes(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	select_rows(lost_runtimes_view_, lost_runtimes_guard_, cells_of(guids, [this](const Orvanta::OGUID &guid) {
		return lost_runtimes_ ? lost_runtimes_->indexes_of(guid) : QModelIndexList();
	}));
}

void SelectionSync::select_lost_runtime_nodes(const Orvanta::Vector<NodeKey> &keys)
{
	select_rows(lost_runtimes_view_, lost_runtimes_guard_, cells_of(keys, [this](const NodeKey &key) {
		if (!lost_runtimes_)
			return QModelIndexList();
		QModelIndexList cells = lost_runtimes_->indexes_of(key.owner, uint32_t(key.id));
		// A row no node made carries number 0, which a real node may have too.
		const auto madeByNoNode = [this](const QModelIndex &cell) {
			return lost_runtimes_->rows()[cell.row()].node_name.isEmpty();
		};
		cells.erase(std::remove_if(cells.begin(), cells.end(), madeByNoNode), cells.end());
		return cells;
	}));
}

NodeKey SelectionSync::node_key(const Orvanta::Ptr<Orvanta::Node> &node) const
{
	if (!node)
		return {};
	// The engine's worlds hold no layer nodes, so every node belongs to the loaded world itself.
	return {loaded_world(), node->getID()};
}

void SelectionSync::select_rows(QTableView *view, bool &guard, const QModelIndexList &indexes)
{
	if (guard || !view || !view->selectionModel())
		return;
	const QScopedValueRollback<bool> scope(guard, true);
	QItemSelection selection;
	for (const QModelIndex &index : indexes)
		selection.append(QItemSelectionRange(index));
	view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
	if (!selection.isEmpty())
		view->scrollTo(selection.last().topLeft(), QAbstractItemView::EnsureVisible);
}

Orvanta::OGUID SelectionSync::loaded_world() const
{
	return world_ ? world_->getWorldAssetGUID() : Orvanta::OGUID();
}

Orvanta::Ptr<Orvanta::Node> SelectionSync::lost_asset_node(const QModelIndex &index) const
{
	const Orvanta::OGUID holder = index.data(LostAssetsTableModel::ASSET_GUID_ROLE).value<Orvanta::OGUID>();
	if (holder.isEmpty() || holder != loaded_world() || !assets_ || assets_->asset(holder).isNull()
		|| assets_->assetType(holder) != as::ASSET_TYPE_WORLD)
		return nullptr;
	const QString name = index.data(LostAssetsTableModel::NODE_NAME_ROLE).toString();
	const int id = index.data(LostAssetsTableModel::NODE_ID_ROLE).toInt();
	if (name.isEmpty() && id == -1)
		return nullptr;
	Orvanta::Ptr<Orvanta::Node> node;
	if (id != -1)
		node = Orvanta::World::getNodeByID(id);
	if (!node && !name.isEmpty())
		node = Orvanta::World::getNodeByName(name.toUtf8().constData());
	return node && node->isShowInEditorEnabled() ? node : nullptr;
}

Orvanta::Ptr<Orvanta::Node> SelectionSync::lost_runtime_node(int row) const
{
	if (row < 0 || row >= lost_runtimes_->rows().size())
		return nullptr;
	// Only a node of the loaded world, and only the node the row names: a number alone may be 0 for
	// "no node", or belong to another world, or have been reused since the analysis.
	const LostRuntimeRow &runtime = lost_runtimes_->rows()[row];
	if (runtime.guid.isEmpty() || runtime.guid != loaded_world() || runtime.node_name.isEmpty())
		return nullptr;
	const Orvanta::Ptr<Orvanta::Node> node = Orvanta::World::getNodeByID(int(runtime.node_number));
	if (!node || QString::fromUtf8(node->getName().get()) != runtime.node_name || !node->isShowInEditorEnabled())
		return nullptr;
	return node;
}

} // namespace cleaner

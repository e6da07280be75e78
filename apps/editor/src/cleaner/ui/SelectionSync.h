#pragma once

#include <Orvanta/Node.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

#include <QModelIndexList>
#include <QObject>

#include <cstdint>

class QTableView;
class WorldControls;

namespace as
{
class AssetManager;
}

namespace cleaner
{

class LostAssetsTableModel;
class LostRuntimesTableModel;
class UnusedAssetsTableModel;

// A node as the cleaner's tables know it: the asset that holds it (the loaded world) and its ID.
struct NodeKey
{
	Orvanta::OGUID owner;
	int32_t id = -1;
};

// Keeps the cleaner's three tables and the editor's selection in step, both ways. One guard per
// table, set for the length of one synchronisation, keeps a change from coming back as an echo.
class SelectionSync : public QObject
{
	Q_OBJECT

public:
	// The views must already show their models; connects to them and to the editor's selection.
	SelectionSync(as::AssetManager *assets, WorldControls *world, QTableView *unusedView,
		UnusedAssetsTableModel *unused, QTableView *lostAssetsView, LostAssetsTableModel *lostAssets,
		QTableView *lostRuntimesView, LostRuntimesTableModel *lostRuntimes, QObject *parent);
	~SelectionSync() override;

	// Editor to tables.
	void on_selection_changed();
	// Tables to editor.
	void on_unused_selection_changed();
	void on_lost_assets_selection_changed();
	void on_lost_runtimes_selection_changed();

	// Selects exactly these rows (none clears the table) and scrolls to the last.
	void select_unused_assets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void select_lost_assets(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void select_lost_asset_nodes(const Orvanta::Vector<NodeKey> &keys);
	void select_lost_runtimes(const Orvanta::Vector<Orvanta::OGUID> &guids);
	void select_lost_runtime_nodes(const Orvanta::Vector<NodeKey> &keys);

	NodeKey node_key(const Orvanta::Ptr<Orvanta::Node> &node) const;

private:
	// Selects exactly these cells with ClearAndSelect and scrolls to the last; nothing while guard is set.
	void select_rows(QTableView *view, bool &guard, const QModelIndexList &indexes);
	Orvanta::OGUID loaded_world() const;
	// The node of the loaded world that a lost-asset row names, if the editor shows it.
	Orvanta::Ptr<Orvanta::Node> lost_asset_node(const QModelIndex &index) const;
	// The node of a lost-runtime row: referred to by the loaded world, with the row's number and name.
	Orvanta::Ptr<Orvanta::Node> lost_runtime_node(int row) const;

	as::AssetManager *assets_;
	WorldControls *world_;
	QTableView *unused_view_;
	UnusedAssetsTableModel *unused_;
	QTableView *lost_assets_view_;
	LostAssetsTableModel *lost_assets_;
	QTableView *lost_runtimes_view_;
	LostRuntimesTableModel *lost_runtimes_;
	bool unused_guard_ = false;
	bool lost_assets_guard_ = false;
	bool lost_runtimes_guard_ = false;
};

} // namespace cleaner

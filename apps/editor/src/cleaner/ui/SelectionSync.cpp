#include "cleaner/ui/SelectionSync.h"

// STUB: replaced by the real synchronisation.
namespace cleaner
{

SelectionSync::SelectionSync(as::AssetManager *assets, WorldControls *world, QTableView *unusedView,
	UnusedAssetsTableModel *unused, QTableView *lostAssetsView, LostAssetsTableModel *lostAssets,
	QTableView *lostRuntimesView, LostRuntimesTableModel *lostRuntimes, QObject *parent)
	: QObject(parent), assets_(assets), world_(world), unused_view_(unusedView), unused_(unused),
	  lost_assets_view_(lostAssetsView), lost_assets_(lostAssets), lost_runtimes_view_(lostRuntimesView),
	  lost_runtimes_(lostRuntimes)
{
}

SelectionSync::~SelectionSync() = default;

void SelectionSync::on_selection_changed() {}
void SelectionSync::on_unused_selection_changed() {}
void SelectionSync::on_lost_assets_selection_changed() {}
void SelectionSync::on_lost_runtimes_selection_changed() {}
void SelectionSync::select_unused_assets(const Orvanta::Vector<Orvanta::OGUID> &) {}
void SelectionSync::select_lost_assets(const Orvanta::Vector<Orvanta::OGUID> &) {}
void SelectionSync::select_lost_asset_nodes(const Orvanta::Vector<NodeKey> &) {}
void SelectionSync::select_lost_runtimes(const Orvanta::Vector<Orvanta::OGUID> &) {}
void SelectionSync::select_lost_runtime_nodes(const Orvanta::Vector<NodeKey> &) {}
NodeKey SelectionSync::node_key(const Orvanta::Ptr<Orvanta::Node> &) const { return {}; }

} // namespace cleaner

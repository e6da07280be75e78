#pragma once

#include <build_tool_core/UserOptions.h>

#include <Orvanta/OGUID.h>

#include <QPointer>
#include <QWidget>

class QTableView;

namespace as
{
class AssetManager;
}

namespace build
{

class AssetsListModel;

// The "Check List": the assets the force-include wildcards put into a build, with how each goes
// in. Selecting a row selects the asset; a change to a listed asset empties the list until the
// next check.
class AssetListWindow : public QWidget
{
	Q_OBJECT

public:
	AssetListWindow(as::AssetManager *assetManager, QWidget *parent = nullptr);
	~AssetListWindow() override;

	// Runs on the GUI thread over every asset, behind a wait cursor.
	void build_list(const AssetWildcardList &wildcards);
	void clear();

	AssetsListModel *model() const { return model_; }
	QTableView *view() const { return view_; }

private:
	void on_selection_changed();
	void on_asset_changed(const Orvanta::OGUID &guid);

	// Guarded: a Check after the manager is gone lists nothing instead of reading freed memory.
	QPointer<as::AssetManager> assetManager_;
	AssetsListModel *model_;
	QTableView *view_;
};

} // namespace build

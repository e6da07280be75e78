#include "build_tool/ui/AssetListWindow.h"

#include "build_tool/model/AssetListEntries.h"
#include "build_tool/model/AssetsListModel.h"
#include "build_tool/ui/ListTable.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/OverrideCursor.h>
#include <zedaraveri/selection/SelectionAction.h>
#include <zedaraveri/selection/SelectorGUIDs.h>

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableView>
#include <QVBoxLayout>

namespace build
{

AssetListWindow::AssetListWindow(as::AssetManager *assetManager, QWidget *parent)
	: QWidget(parent)
	, assetManager_(assetManager)
	, model_(new AssetsListModel(this))
	, view_(new QTableView(this))
{
	setWindowFlags((windowFlags() | Qt::Dialog) & ~Qt::WindowContextHelpButtonHint);
	setWindowTitle(tr("Check List"));
	setObjectName(QStringLiteral("CheckList"));
	setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

	view_->setModel(model_);
	shape_list_table(view_);
	view_->setContextMenuPolicy(Qt::NoContextMenu);
	view_->horizontalHeader()->hide();

	auto *layout = new QVBoxLayout(this);
	layout->setContentsMargins(0, 0, 0, 0);
	layout->addWidget(view_);

	setMinimumSize(100 * model_->columnCount(), 80);
	resize(600, 500);

	connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
		&AssetListWindow::on_selection_changed);
	if (assetManager_)
	{
		connect(assetManager_, &as::AssetManager::changed, model_,
			[this](const Orvanta::OGUID &guid) { on_asset_changed(guid); });
		connect(assetManager_, &as::AssetManager::moved, model_,
			[this](const Orvanta::OGUID &guid, const QString &) { on_asset_changed(guid); });
		connect(assetManager_, &as::AssetManager::aboutToBeRemoved, model_,
			[this](const Orvanta::OGUID &guid) { on_asset_changed(guid); });
	}
}

AssetListWindow::~AssetListWindow() = default;

void AssetListWindow::build_list(const AssetWildcardList &wildcards)
{
	const core::OverrideCursor waitCursor(Qt::WaitCursor);
	model_->set_items(assetManager_ ? asset_list_entries(*assetManager_, wildcards) : Orvanta::Vector<AssetListEntry>());
}

void AssetListWindow::clear()
{
	model_->set_items({});
}

void AssetListWindow::on_selection_changed()
{
	const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
	if (selected.isEmpty())
		return;
	const auto guid = selected.first().data(AssetsListModel::GuidRole).value<Orvanta::OGUID>();
	if (guid.isEmpty())
		return;
	OrvantaEditor::SelectionAction::applySelection(OrvantaEditor::SelectorGUIDs::createRuntimesSelector({guid}));
}

void AssetListWindow::on_asset_changed(const Orvanta::OGUID &guid)
{
	if (model_->contains(guid))
		clear();
}

} // namespace build

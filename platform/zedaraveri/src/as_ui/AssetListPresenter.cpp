#include <zedaraveri/as_ui/AssetListPresenter.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_deps/DependencyQuestions.h>
#include <zedaraveri/as_ui/AssetListWindow.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>

#include <Orvanta/Log.h>

#include <QAction>
#include <QFileInfo>
#include <QMenu>

namespace as
{

AssetListPresenter::AssetListPresenter(AssetManager *assets, int assetType, SelectorFactory makeSelector,
	QObject *parent)
	: QObject(parent), assets_(assets), type_(assetType), makeSelector_(makeSelector)
{
	if (OrvantaEditor::Selection::instance())
		connect(OrvantaEditor::Selection::instance(), &OrvantaEditor::Selection::changed, this,
			&AssetListPresenter::syncViewSelection);
}

AssetListPresenter::~AssetListPresenter()
{
	deleteWindow();
}

AssetListWindow *AssetListPresenter::createWindow(const QString &objectName, const QString &title, QWidget *parent)
{
	if (window_)
		return window_;
	window_ = new AssetListWindow(assets_, type_, objectName, title, parent);
	window_->hide();
	window_->registerWindow();
	connect(window_, &AssetListWindow::selectionChanged, this, &AssetListPresenter::selectInEditor);
	connect(window_, &AssetListWindow::contextMenuRequested, this, &AssetListPresenter::fillContextMenu);
	syncViewSelection();
	return window_;
}

void AssetListPresenter::deleteWindow()
{
	delete window_.data();
}

AssetListWindow *AssetListPresenter::listWindow() const
{
	return window_;
}

QWidget *AssetListPresenter::window() const
{
	return window_;
}

bool AssetListPresenter::isWindowVisible() const
{
	return window_ && window_->isShown();
}

void AssetListPresenter::showWindow()
{
	if (window_)
		window_->showWindow();
}

void AssetListPresenter::hideWindow()
{
	if (window_)
		window_->hideWindow();
}

Orvanta::Vector<Orvanta::OGUID> AssetListPresenter::selectedAssets(const AssetManager *assets, int assetType)
{
	Orvanta::Vector<Orvanta::OGUID> guids;
	const auto *selector = dynamic_cast<const OrvantaEditor::SelectorGUIDs *>(OrvantaEditor::Selection::getSelector());
	if (!selector || !assets)
		return guids;
	const auto &selected = selector->getGUIDs();
	for (int i = 0; i < selected.size(); ++i)
	{
		// An asset's own GUID names its source runtime; other runtimes are looked up.
		Orvanta::OGUID guid = selected[i];
		if (!assets->hasAsset(guid))
			guid = assets->assetGUIDByRuntimeGUID(guid);
		if (guid.isEmpty() || guids.contains(guid))
			continue;
		if (assetType == ASSET_TYPE_UNKNOWN || assets->assetType(guid) == assetType)
			guids.append(guid);
	}
	return guids;
}

void AssetListPresenter::syncViewSelection()
{
	if (syncing_ || !window_)
		return;
	window_->selectGUIDs(selectedAssets(assets_, type_));
}

void AssetListPresenter::selectInEditor(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	syncing_ = true;
	OrvantaEditor::Selection::setSelector(guids.empty() || !makeSelector_ ? nullptr : makeSelector_(guids));
	syncing_ = false;
}

void AssetListPresenter::fillContextMenu(QMenu *menu, const Orvanta::Vector<Orvanta::OGUID> &selected)
{
	as_deps::addDependencyQuestions(menu, this, selected, &AssetListPresenter::showAssetsUsingThisOneRequest,
		&AssetListPresenter::showNodesUsingThisOneRequest, &AssetListPresenter::showAssetsUsedRequest);
	connect(menu->addAction(tr("Replace Asset Links")), &QAction::triggered, this,
		[this, selected] { emit replaceAssetLinksRequest(selected); });
	menu->addSeparator();
	connect(menu->addAction(tr("Export Package")), &QAction::triggered, this,
		[this, selected] { emit exportAsPackageRequest(selected); });
}

void AssetListPresenter::batchRenameTriggered(const RenameFunction &function)
{
	if (window_)
		renameAssets(assets_, window_->selectedGUIDs(), function);
}

int AssetListPresenter::renameAssets(AssetManager *assets, const Orvanta::Vector<Orvanta::OGUID> &guids,
	const RenameFunction &function, const NameValidator &validator)
{
	if (!assets || !function)
		return 0;
	int renamed = 0;
	for (int i = 0; i < guids.size(); ++i)
	{
		const Asset asset = assets->asset(guids[i]);
		if (asset.isNull() || asset.isReadOnly())
			continue;
		const QFileInfo info(asset.path());
		const QString base = QString::fromUtf8(function(info.completeBaseName()).get());
		if (base.isEmpty() || base == info.completeBaseName())
			continue;
		// A rename never moves the file to another folder.
		if (base.contains(QLatin1Char('/')) || base.contains(QLatin1Char('\\')))
		{
			Orvanta::Log::warning("Cannot rename %s to \"%s\": a name cannot hold a folder separator.\n",
				asset.path().toUtf8().constData(), base.toUtf8().constData());
			continue;
		}
		const QString name = info.suffix().isEmpty() ? base : base + QLatin1Char('.') + info.suffix();
		if (validator && !validator(asset, name))
		{
			Orvanta::Log::warning("Cannot rename %s to \"%s\": the name was refused.\n",
				asset.path().toUtf8().constData(), name.toUtf8().constData());
			continue;
		}
		if (assets->moveSync(asset.guid(), info.absolutePath() + QLatin1Char('/') + name))
			++renamed;
	}
	return renamed;
}

} // namespace as

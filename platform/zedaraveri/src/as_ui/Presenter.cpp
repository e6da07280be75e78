#include <zedaraveri/as_ui/Presenter.h>

#include "ExternalFilesCopyJob.h"
#include "ProjectPathModel.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as_deps/DependencyQuestions.h>
#include <zedaraveri/as_ui/AssetCreateMenuContext.h>
#include <zedaraveri/as_ui/AssetCreatorRegistry.h>
#include <zedaraveri/as_ui/AssetFileActions.h>
#include <zedaraveri/as_ui/AssetListPresenter.h>
#include <zedaraveri/as_ui/MenuBase.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/settings/UserProjectSection.h>
#include <zedaraveri/settings/UserProjectSettings.h>
#include <zedaraveri/tbb/Queue.h>
#include <zedaraveri/wm/WindowManager.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSet>

namespace as
{

namespace
{

const QString kViewStateKey = QStringLiteral("asset_browser_state");

QString withoutSlash(const QString &path)
{
	return path.endsWith(QLatin1Char('/')) ? path.left(path.size() - 1) : path;
}

} // namespace

Presenter::InspectorInterface::~InspectorInterface() = default;

Presenter::Presenter(AssetManager *assets, Thumbnails *thumbnails, sh::ShortcutManager *, NodeControls *,
	NodeReferenceControls *, AssetsSection *, InspectorInterface *inspector, wm::WindowManagerPrivate *windowManager,
	const char *dataPath, QObject *parent)
	: QObject(parent)
	, assets_(assets)
	, thumbnails_(thumbnails)
	, inspector_(inspector)
	, windowManager_(windowManager)
	, dataPath_(QString::fromUtf8(dataPath ? dataPath : ""))
	, fileActions_(std::make_unique<AssetFileActions>(assets, nullptr))
	, model_(std::make_unique<ProjectPathModel>(assets, thumbnails))
{
	registerMetaTypes();
	if (OrvantaEditor::Selection::instance())
		connect(OrvantaEditor::Selection::instance(), &OrvantaEditor::Selection::changed, this,
			&Presenter::onSelectionChanged);
}

Presenter::~Presenter()
{
	removeAllAssetBrowsers();
}

void Presenter::init(QMainWindow *mainWindow, UserProjectSettings *settings, DirIconStorage *icons)
{
	parentWidget_ = mainWindow;
	icons_ = icons;
	static_cast<ProjectPathModel *>(model_.get())->setDirIcons(icons);
	fileActions_->setParentWidget(mainWindow);
	if (settings && settings->editor())
		viewState_ = settings->editor()->getVariant(kViewStateKey, QVariant());
	Browser *browser = addAssetBrowser();
	if (browser && viewState_.isValid())
		browser->restoreState(viewState_);
}

void Presenter::shutdown(UserProjectSettings *settings)
{
	if (!shutDown_)
		saveViewState();
	if (settings && settings->editor() && viewState_.isValid())
		settings->editor()->set(kViewStateKey, viewState_);
	removeAllAssetBrowsers();
	shutDown_ = true;
}

void Presenter::saveViewState()
{
	if (Browser *browser = lastBrowser())
		viewState_ = browser->saveState();
}

void Presenter::addAssetNameValidator(int assetType, Browser::NameValidator validator)
{
	if (validator)
		validators_[assetType].append(std::move(validator));
}

bool Presenter::validateName(const Asset &asset, const QString &name) const
{
	for (const Browser::NameValidator &validator : validators_.value(asset.type()))
	{
		if (!validator(asset, name))
			return false;
	}
	return true;
}

Browser *Presenter::addAssetBrowser()
{
	if (shutDown_ || !assets_)
		return nullptr;
	// Browsers closed elsewhere are dropped here: while one is being destroyed its pointer is not
	// cleared yet, and it can no longer be looked at as a Browser.
	browsers_.removeAll(QPointer<Browser>());
	auto *browser = new Browser(assets_, thumbnails_, icons_, parentWidget_);
	browser->setObjectName(freeBrowserName());
	setupBrowser(browser);
	browsers_.append(browser);
	active_ = browser;
	onSelectionChanged();
	if (OrvantaEditor::WindowManager::instance() &&
		OrvantaEditor::WindowManager::add(browser, OrvantaEditor::WindowManager::LeftArea))
		OrvantaEditor::WindowManager::show(browser);
	emit browserAdded(browser);
	return browser;
}

QString Presenter::freeBrowserName() const
{
	// The window manager tells dock windows apart by object name, so one in use is never given again.
	QSet<QString> taken;
	for (Browser *browser : browsers())
		taken.insert(browser->objectName());
	QString name;
	for (int n = 0; name.isEmpty() || taken.contains(name); ++n)
		name = QStringLiteral("asset_browser_%1").arg(n);
	return name;
}

void Presenter::setupBrowser(Browser *browser)
{
	browser->setNameValidator([this](const Asset &asset, const QString &name) { return validateName(asset, name); });
	connect(browser, &Browser::selectionChanged, this,
		[this, browser](const Orvanta::Vector<Orvanta::OGUID> &guids) { onBrowserSelection(browser, guids); });
	connect(browser, &Browser::assetActivated, this, &Presenter::activateAsset);
	connect(browser, &Browser::renameFailed, this,
		[this](const Orvanta::OGUID &, const QString &reason) { fileActions_->warn(reason); });
	connect(browser, &Browser::currentFolderChanged, this, [this, browser] { active_ = browser; });
	connect(browser, &Browser::contextMenuRequested, this,
		[this, browser](const QString &folder, QMenu *menu, QAbstractItemView *view) {
			onContextMenu(browser, folder, menu, view);
		});
}

void Presenter::removeAllAssetBrowsers()
{
	saveViewState();
	const auto browsers = browsers_;
	browsers_.clear();
	for (const QPointer<Browser> &browser : browsers)
	{
		if (!browser)
			continue;
		emit browserAboutToBeRemoved(browser);
		if (OrvantaEditor::WindowManager::instance())
			OrvantaEditor::WindowManager::remove(browser);
		delete browser.data();
	}
	active_.clear();
}

QVector<Browser *> Presenter::browsers() const
{
	QVector<Browser *> result;
	for (const QPointer<Browser> &browser : browsers_)
	{
		if (browser)
			result.append(browser);
	}
	return result;
}

Browser *Presenter::lastBrowser() const
{
	for (int i = browsers_.size() - 1; i >= 0; --i)
	{
		if (browsers_[i])
			return browsers_[i];
	}
	return nullptr;
}

Model *Presenter::getModel() const
{
	return model_.get();
}

QString Presenter::getCurrentSavePath() const
{
	if (active_)
		return active_->currentFolder();
	if (Browser *browser = lastBrowser())
		return browser->currentFolder();
	return assets_ ? withoutSlash(assets_->rootPath()) : QString();
}

void Presenter::importExternalFilesAsync(const Orvanta::Vector<QString> &paths, const QString &savePath)
{
	QStringList sources;
	for (int i = 0; i < paths.size(); ++i)
		sources.append(paths[i]);
	auto job = std::make_shared<ExternalFilesCopyJob>(sources, savePath);
	ExternalFilesCopyJob *copying = job.get();
	connect(copying, &tbb::QJob::done, this, [this, copying](std::shared_ptr<tbb::JobInterface>) {
		// Copies made before a cancel are in the folder all the same, so they are registered too.
		const QStringList copies = copying->copies();
		if (assets_ && !copies.isEmpty())
		{
			Orvanta::Vector<QString> files;
			for (const QString &copy : copies)
				files.append(copy);
			assets_->addNew(files);
		}
		Q_EMIT externalFilesImported(copies);
	});
	tbb::Queue::instance()->enqueue(job);
}

void Presenter::onBrowserSelection(Browser *browser, const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	active_ = browser;
	syncing_ = true;
	OrvantaEditor::Selection::setSelector(
		guids.empty() ? nullptr : OrvantaEditor::SelectorGUIDs::createRuntimesSelector(guids));
	syncing_ = false;
	for (Browser *other : browsers())
	{
		if (other != browser)
			other->selectGUIDs(guids);
	}
}

void Presenter::onSelectionChanged()
{
	if (syncing_)
		return;
	const auto guids = AssetListPresenter::selectedAssets(assets_, ASSET_TYPE_UNKNOWN);
	for (Browser *browser : browsers())
		browser->selectGUIDs(guids);
}

void Presenter::onContextMenu(Browser *browser, const QString &folder, QMenu *menu, QAbstractItemView *view)
{
	active_ = browser;
	if (inspector_)
	{
		const std::vector<QWidget *> locked = inspector_->lockSelection();
		connect(menu, &QObject::destroyed, this, [this, locked] {
			if (inspector_)
				inspector_->unlockSelection(locked);
		});
	}
	QMenu *create = menu->addMenu(tr("Create"));
	fillCreateMenu(folder, create, view);
	const Orvanta::Vector<Orvanta::OGUID> guids = browser->selectedGUIDs();
	const Orvanta::Vector<QString> files = browser->selectedPlainFiles();
	if (guids.empty() && files.empty())
		return;
	menu->addSeparator();
	if (!guids.empty())
		addAssetEntries(browser, menu, guids);
	// Plain files go into a package too, as the files they are.
	connect(menu->addAction(tr("Export Package")), &QAction::triggered, this,
		[this, guids, files] { emit exportPackage(guids, files); });
}

void Presenter::addAssetEntries(Browser *browser, QMenu *menu, const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	if (guids.size() == 1)
	{
		const Orvanta::OGUID guid = guids[0];
		QPointer<Browser> target = browser;
		connect(menu->addAction(tr("Rename")), &QAction::triggered, this, [this, target, guid] {
			if (target)
				fileActions_->rename(target, guid);
		});
	}
	connect(menu->addAction(tr("Delete")), &QAction::triggered, this, [this, guids] { deleteAssets(guids); });
	menu->addSeparator();
	as_deps::addDependencyQuestions(
		menu, this, guids, &Presenter::showWhoUsesAssets, &Presenter::showWhatNodesUseAssets, &Presenter::showWhatAssetsUsed);
	connect(menu->addAction(tr("Replace Asset Links")), &QAction::triggered, this,
		[this, guids] { emit replaceAssetsAndRuntimes(guids); });
	menu->addSeparator();
}

bool Presenter::deleteAssets(const Orvanta::Vector<Orvanta::OGUID> &guids)
{
	if (!fileActions_->remove(guids))
		return false;
	// What was deleted cannot stay selected (the parameters window would show a file that is gone).
	if (Browser *browser = active_ ? active_.data() : lastBrowser())
		onBrowserSelection(browser, {});
	return true;
}

void Presenter::showBrowseDialog(std::function<void(const Orvanta::OGUID &, const Orvanta::OGUID &)> callback,
	std::shared_ptr<Filter> filter, const QString &title, const Orvanta::OGUID &selected, bool runtimes)
{
	if (!callback)
		return;
	Dialogs::browseAsset(callback, std::move(filter), title, selected, runtimes);
}

void Presenter::fillCreateMenu(const QString &folder, QMenu *menu, QAbstractItemView *view)
{
	if (!menu)
		return;
	auto model = std::make_shared<OrvantaEditor::MenuBase>();
	auto context = std::make_shared<OrvantaEditor::AssetCreateMenuContext>(folder);
	// Entries run after this returns, when the user picks one: the context lives with the model.
	model->attach(context);
	OrvantaEditor::AssetCreatorRegistry::fillMenu(model.get(), context.get());
	OrvantaEditor::MenuBase::populate(model, menu);
	emit fillAssetCreateMenu(folder, menu, view);
}

void Presenter::batchRenameTriggered(const RenameFunction &function)
{
	Browser *browser = active_ ? active_.data() : lastBrowser();
	if (browser)
		AssetListPresenter::renameAssets(assets_, browser->selectedGUIDs(), function,
			[this](const Asset &asset, const QString &name) { return validateName(asset, name); });
}

} // namespace as

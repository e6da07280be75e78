#include "Presenter.h"
#include "PresenterMembers.h"
#include "ReferenceRequests.h"

#include "settings/InspectorImpl.h"
#include "settings/ViewportSettingsImpl.h"
#include "tracker/Tracker.h"

#include <Orvanta/Engine.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/View.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/controls/EditorShortcuts.h>
#include <zedaraveri/controls/NodeControls.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/mat/ThumbnailProvider.h>
#include <zedaraveri/nodes/Creators.h>
#include <zedaraveri/prop/Presenter.h>
#include <zedaraveri/prop/PropertyNotifier.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/world/Presenter.h>
#include <zedaraveri/wm/WindowManager.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>

#include <QTabWidget>

namespace OrvantaEditor
{

namespace
{

// The engine's data folder as the engine reports it (a C string the callee copies).
QByteArray engine_data_path()
{
	return QByteArray(Orvanta::Engine::getDataPath().get());
}

} // namespace

void Presenter::init_gui_window_manager()
{
	new OrvantaEditor::WindowManager(this);
	main_window_->setTabPosition(Qt::AllDockWidgetAreas, QTabWidget::North);
	wm::WindowManagerPrivate *wm = depr::gui.windowManager;
	if (!wm)
		return;
	main_window_->setCentralWidget(wm);

	using WM = wm::WindowManagerPrivate;
	connect(wm, &WM::addParameters, this, &Presenter::addParameters);
	connect(wm, &WM::showParameters, this, &Presenter::showParameters);
	connect(wm, &WM::hideParameters, this, &Presenter::hideParameters);
	connect(wm, &WM::addAssetBrowser, this, &Presenter::addAssetBrowser);
	connect(wm, &WM::toggleSettings, this, &Presenter::toggleSettings);
	connect(wm, &WM::toggleNodes, this, &Presenter::toggleNodes);
	connect(wm, &WM::toggleMaterials, this, &Presenter::toggleMaterials);
	connect(wm, &WM::toggleProperties, this, &Presenter::toggleProperties);
	connect(wm, &WM::toggleConsole, this, &Presenter::toggleConsole);
	connect(wm, &WM::toggleImpostorGrabber, this, &Presenter::toggleImpostorGrabber);
	connect(wm, &WM::toggleRandomizer, this, &Presenter::toggleRandomizer);
	connect(wm, &WM::toggleBatchRename, this, &Presenter::toggleBatchRename);
	connect(wm, &WM::toggleLightBaking, this, &Presenter::toggleLightBaking);
	connect(wm, &WM::toggleAbout, this, &Presenter::toggleAbout);
	connect(wm, &WM::toggleEngineViewport, this, &Presenter::toggleEngineViewport);
	connect(wm, &WM::showEditorViewport, this, &Presenter::showEditorViewport);
	connect(wm, &WM::hideEditorViewport, this, &Presenter::hideEditorViewport);
	connect(wm, &WM::addEditorViewport, this, &Presenter::addEditorViewport);
	connect(wm, &WM::toggleTracker, this, &Presenter::toggleTracker);
	connect(wm, &WM::toggleCleaner, this, &Presenter::toggleCleaner);
	connect(wm, &WM::toggleQuillmark, this, &Presenter::toggleQuillmark);
	connect(wm, &WM::toggleVideoGrabber, this, &Presenter::toggleVideoGrabber);
	connect(wm, &WM::toggleContentProfiler, this, &Presenter::toggleContentProfiler);
	connect(wm, &WM::openHelp, this, &Presenter::openHelp);
	connect(wm, &WM::resetWindowsLayout, this, &Presenter::resetWindowsLayout);
}

void Presenter::init_gui_asset_presenter()
{
	QWidget *message_parent = main_window_;
	auto validator = [this, message_parent](const as::Asset &asset, const QString &name) {
		return rename_asset_handle(asset, name, message_parent);
	};
	const QByteArray data_path = engine_data_path();
	asset_presenter_ = std::make_unique<as::Presenter>(asset_manager_, depr::g.thumbnails, depr::g.shortcutManager,
		depr::g.nodeControls, depr::g.nodeReferenceControls, editor_settings_->assets(), new InspectorImpl(*this),
		depr::gui.windowManager, data_path.constData());
	asset_presenter_->addAssetNameValidator(as::ASSET_TYPE_CSHARP_COMPONENT, validator);
	asset_presenter_->init(main_window_, user_project_settings_.get(), dir_icon_storage_.get());

	as::Presenter *assets = asset_presenter_.get();
	connect_reference_requests(this, assets,
		&as::Presenter::showWhoUsesAssets,
		&as::Presenter::showWhatNodesUseAssets,
		&as::Presenter::showWhatAssetsUsed);
	connect(assets, &as::Presenter::replaceAssetsAndRuntimes, this, &Presenter::replace_asset_links);
	connect(assets, &as::Presenter::exportPackage, this, &Presenter::ask_save_world);
	connect(assets, &as::Presenter::activateAsset, this, &Presenter::activate_asset);
	depr::g.assetPresenter = assets;
}

void Presenter::init_gui_material_presenter()
{
	auto *thumbnails = new ThumbnailProvider();
	thumbnails->init(depr::g.thumbnails);
	material_presenter_ = std::make_unique<mat::Presenter>(editor_logic_, asset_manager_, asset_presenter_.get(),
		depr::g.shortcutManager, main_window_, user_project_settings_.get(), thumbnails,
		[] { return depr::g.assetPresenter ? depr::g.assetPresenter->getCurrentSavePath() : QString(); }, nullptr);

	mat::Presenter *materials = material_presenter_.get();
	connect_reference_requests(this, materials,
		&mat::Presenter::showAssetsUsingThisOneRequest,
		&mat::Presenter::showNodesUsingThisOneRequest,
		&mat::Presenter::showAssetsUsedRequest);
	connect(materials, &mat::Presenter::replaceAssetLinksRequest, this, &Presenter::replace_asset_links);
	connect(materials, &mat::Presenter::activateMaterialRequest, this,
		[this](const Orvanta::OGUID &guid) { open_base_material_graph(guid); });
	connect(materials, &mat::Presenter::exportAsPackageRequest, materials,
		[this](const Orvanta::Vector<Orvanta::OGUID> &guids) { ask_save_world(guids, {}); }, Qt::DirectConnection);
}

void Presenter::init_gui_property_presenter()
{
	property_presenter_ =
		std::make_unique<prop::Presenter>(asset_manager_, asset_presenter_.get(), depr::g.shortcutManager, nullptr);
	prop::Presenter *properties = property_presenter_.get();
	if (prop::PropertyNotifier *notifier = property_notifier_)
	{
		using N = prop::PropertyNotifier;
		connect(notifier, &N::propertyAdded, properties, &prop::Presenter::added);
		connect(notifier, &N::propertyRemoved, properties, &prop::Presenter::removed);
		connect(notifier, &N::propertyMoved, properties, &prop::Presenter::moved);
		connect(notifier, &N::propertyChanged, properties, &prop::Presenter::changed);
		connect(notifier, &N::propertyReloaded, properties, &prop::Presenter::reloaded);
		connect(notifier, &N::propertyReplaced, properties, &prop::Presenter::replaced);
		connect(notifier, &N::propertyReparented, properties, &prop::Presenter::reparented);
	}
	properties->init(main_window_);

	connect_reference_requests(this, properties,
		&prop::Presenter::showAssetsUsingThisOneRequest,
		&prop::Presenter::showNodesUsingThisOneRequest,
		&prop::Presenter::showAssetsUsedRequest);
	connect(properties, &prop::Presenter::replaceAssetLinksRequest, this, &Presenter::replace_asset_links);
	connect(properties, &prop::Presenter::exportAsPackageRequest, properties,
		[this](const Orvanta::Vector<Orvanta::OGUID> &guids) { ask_save_world(guids, {}); }, Qt::DirectConnection);
}

void Presenter::init_gui_viewports()
{
	auto *settings = new ViewportSettingsImpl(
		user_project_settings_.get(), editor_settings_, asset_manager_, depr::g.worldControls);
	ViewportManager *viewports = createViewportManager(settings, depr::g.shortcutManager, main_window_,
		depr::g.nodeControls, editor_logic_, node_icon_provider_.get(), this);
	depr::gui.viewportManager = viewports;

	editor_logic_->addPostUpdateStep(viewports, [viewports] { viewports->postUpdate(); });
	connect(editor_logic_, &EditorLogic::onClear, viewports, &ViewportManager::editorClear);
	connect(editor_logic_, &EditorLogic::onNodeAdded, viewports, &ViewportManager::nodeAdded);
	connect(editor_logic_, &EditorLogic::onNodeRemoved, viewports, &ViewportManager::nodeRemoved);
	connect(editor_logic_, &EditorLogic::onNodeRenamed, viewports, [viewports](int id, const QString &) {
		viewports->nodeUpdated(id);
	});
	connect(editor_logic_, &EditorLogic::onNodeUpdated, viewports, &ViewportManager::nodeUpdated);
	connect(editor_logic_, &EditorLogic::onWorldInit, viewports, &ViewportManager::worldInit);
	connect(editor_logic_, &EditorLogic::onWorldShutdown, viewports, &ViewportManager::worldShutdown);

	if (NodeControls *nodes = depr::g.nodeControls)
		connect(viewports, &ViewportManager::lastHoveredChanged, nodes,
			[nodes](ViewportWindowScene *hovered) { nodes->setCurrentViewport(hovered); });
	if (Tracker *tracker = tracker_.get())
	{
		connect(viewports, &ViewportManager::lastHoveredChanged, tracker, &Tracker::setViewport);
		// Rectangle selection stays off while a manipulator of the tracker's script is held.
		connect(tracker, &Tracker::manipulatorPressed, viewports, [viewports] { viewports->enableRectangle(false); });
		connect(tracker, &Tracker::manipulatorReleased, viewports, [viewports] { viewports->enableRectangle(true); });
		// Keys typed into the tracker's fields must not also steer a viewport.
		connect(tracker, &Tracker::focusIn, viewports, [viewports] { viewports->setInputActive(nullptr); });
	}
	connect(viewports, &ViewportManager::toggleSkinnedMeshWorldVisualizer, this, [] {
		if (EditorShortcuts *shortcuts = depr::g.editorShortcuts)
			shortcuts->toggleHelpersGizmo({39});
	});
	connect(viewports, &ViewportManager::viewportSelectionActivated, viewports, [this] {
		if (material_presenter_)
			material_presenter_->syncViewSelection();
		if (world_presenter_)
			world_presenter_->syncViewSelection();
	}, Qt::DirectConnection);
	Creators *creators = creators_.get();
	connect(viewports, &ViewportManager::fillNodeCreationMenu, this,
		[creators](QMenu *menu) { creators->createMenu(menu, false); });
	viewports->init();
}

} // namespace OrvantaEditor

#include "Presenter.h"
#include "PresenterMembers.h"
#include "LightBakingOverlays.h"
#include "ReferenceRequests.h"

#include "build_tool/DefaultFactories.h"
#include "build_tool/Presenter.h"
#include "cleaner/ui/CleanerWindow.h"

#include <Orvanta/BakeLighting.h>
#include <Orvanta/Engine.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/SelectorType.h>
#include <zedaraveri/View.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_ui/DirIconStorage.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/controls/NodeReferenceControls.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/lightbaking/LightBakingToolWatcher.h>
#include <zedaraveri/lightbaking/LightBakingWidget.h>
#include <zedaraveri/mainmenu/Constants.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/prop/Presenter.h>
#include <zedaraveri/renamer/Presenter.h>
#include <zedaraveri/settings/UserProjectSection.h>
#include <zedaraveri/settings/UserProjectSettings.h>
#include <zedaraveri/tools/GroupWrapperWidget.h>
#include <zedaraveri/tools/LightBakingToolWidget.h>
#include <zedaraveri/tools/Presenter.h>
#include <zedaraveri/tools/ToolBarManager.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/world/Presenter.h>
#include <zedaraveri/wm/WindowManager.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>

#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

#include <memory>

namespace OrvantaEditor
{

void Presenter::init_batch_rename()
{
	batch_renamer_ = new renamer::Presenter(main_window_);
	connect(world_presenter_.get(), &world::Presenter::batchRenameRequest, this, &Presenter::toggleBatchRename);
	connect(material_presenter_.get(), &mat::Presenter::batchRenameRequest, this, &Presenter::toggleBatchRename);
	connect(property_presenter_.get(), &prop::Presenter::batchRenameRequest, this, &Presenter::toggleBatchRename);
	connect(asset_presenter_.get(), &as::Presenter::batchRenameRequest, this, &Presenter::toggleBatchRename);

	world::Presenter *nodes = world_presenter_.get();
	mat::Presenter *materials = material_presenter_.get();
	prop::Presenter *properties = property_presenter_.get();
	as::Presenter *assets = asset_presenter_.get();
	batch_renamer_->registerSelection(OrvantaEditor::SELECTOR_TYPE_NODES,
		[nodes](const renamer::Presenter::RenameFunction &f) { nodes->batchRenameTriggered(f); });
	batch_renamer_->registerSelection(OrvantaEditor::SELECTOR_TYPE_PROPERTIES,
		[properties](const renamer::Presenter::RenameFunction &f) { properties->batchRenameTriggered(f); });
	batch_renamer_->registerSelection(OrvantaEditor::SELECTOR_TYPE_MATERIALS,
		[materials](const renamer::Presenter::RenameFunction &f) { materials->batchRenameTriggered(f); });
	batch_renamer_->registerSelection(OrvantaEditor::SELECTOR_TYPE_ASSETS,
		[assets](const renamer::Presenter::RenameFunction &f) { assets->batchRenameTriggered(f); });
	if (user_project_settings_)
		batch_renamer_->loadParams(user_project_settings_->editor()->batchRenameParams().getVariantHash());
}

void Presenter::init_gui_light_baking()
{
	light_baking_watcher_ = std::make_unique<LightBakingTool::Watcher>(this);
	LightBakingTool::Watcher *watcher = light_baking_watcher_.get();
	editor_logic_->addUpdateStep(watcher, [watcher] { watcher->doUpdate(); });
	// The light-baking window comes later in the GUI phase: it is looked up when a panel is pressed.
	// Its stop, not its toggle: a bake that ended before the press must not start again.
	if (viewports_overlays_)
		overlayLightBakingPanels(*viewports_overlays_, *watcher, [] {
			if (auto *widget = qobject_cast<LightBakingWidget *>(depr::gui.lightBakingWidget))
				widget->start_stop_clicked(false);
			else
				Orvanta::BakeLighting::stop();
		});
}

void Presenter::init_gui_light_baking_widget()
{
	EditorSettings *settings = editor_settings_;
	auto *widget = new LightBakingWidget(
		[settings] { return Orvanta::String(settings->editor()->getEditorCacheDir().toUtf8().toStdString()); },
		[](const Orvanta::Ptr<Orvanta::Node> &node) {
			NodeReferenceControls *references = depr::g.nodeReferenceControls;
			return references && references->isEditedReferenceFromHierarchy(node);
		},
		main_window_);
	widget->setObjectName(QStringLiteral("light_baking"));
	depr::gui.lightBakingWidget = widget;

	editor_logic_->addUpdateStep(widget, [widget] { widget->update(); });
	if (LightBakingTool::Watcher *watcher = light_baking_watcher_.get())
	{
		connect(watcher, &LightBakingTool::Watcher::onProgressChanged, widget, &LightBakingWidget::updateProgress);
		// A finished bake changed the world's lighting: the world needs saving.
		connect(watcher, &LightBakingTool::Watcher::onStatusChanged, widget, [widget](bool running) {
			if (!running && widget->isBakeRequested() && depr::g.worldControls)
				depr::g.worldControls->setWorldDirty();
		});
	}
	if (OrvantaEditor::Undo *undo = OrvantaEditor::Undo::instance())
		connect(undo, &OrvantaEditor::Undo::worldModified, widget, [widget] {
			// A change to the world stops a running bake.
			if (depr::g.worldControls && depr::g.worldControls->isWorldLoaded() && Orvanta::BakeLighting::isBaking())
				widget->start_stop_clicked(false);
		});
	OrvantaEditor::WindowManager::add(widget, OrvantaEditor::WindowManager::ToolArea);
}

void Presenter::init_gui_tool_bar()
{
	tools_presenter_ = std::make_unique<tools::Presenter>(editor_settings_, user_project_settings_.get(), editor_logic_,
		depr::g.thumbnails, asset_presenter_.get(), asset_manager_, depr::g.nodeReferenceControls,
		depr::g.editorManipulators, depr::gui.viewportManager, depr::g.csManager, main_window_, depr::g.worldControls,
		depr::g.shortcutManager, file_loader_.get(), file_cacher_.get(), node_icon_provider_.get(),
		preview_manager_.get(), depr::g.nodeControls, this);
	tools_presenter_->init();

	QToolBar *tool_bar = tools::ToolBarManager::getToolBar();
	tool_bar->setObjectName(QString::fromLatin1(OrvantaEditor::Constants::MT_TOOLS));
	main_window_->addToolBar(tool_bar);

	auto *baking = new tools::LightBakingToolWidget();
	tools::ToolBarManager::addWidget(2, QStringLiteral("light_backing_tool_widget"), baking, QString());
	if (LightBakingTool::Watcher *watcher = light_baking_watcher_.get())
		connect(watcher, &LightBakingTool::Watcher::onStatusChanged, baking, &tools::LightBakingToolWidget::update);
	if (auto *widget = qobject_cast<LightBakingWidget *>(depr::gui.lightBakingWidget))
		connect(baking, &tools::LightBakingToolWidget::onPressedBuild, widget, &LightBakingWidget::toggleBaking);
	connect(baking, &tools::LightBakingToolWidget::onPressedOptions, this, &Presenter::toggleLightBaking);

	auto *wrapper = new GroupWrapperWidget();
	auto *button = new QToolButton();
	button->setText(tr("Precompile All Shaders"));
	button->setObjectName(QStringLiteral("ToolbarButton"));
	button->setToolTip(tr("<p>Toggles forced compilation of all shaders in your project on and off.</p><p><font "
						  "color=\"#ff887f\"><b>WARNING!</b></font> <b>Shader cache is required for optimum and stable "
						  "performance. Disabling cache generation, results in a large number of spikes at run "
						  "time!</b></p><p>Performance measurement without the completely generated shaders cache "
						  "makes no sense!</p><p>You can temporarily disable this option, but be sure to enable it "
						  "again before handing over the final build to your customers. Remember, shaders cache is "
						  "generated only once, a shader already cached won't be re-compiled again.</p><p>You can "
						  "also enable additional shader cache generation when creating the final build via the "
						  "<b>Create Build</b> tool.</p>"));
	button->setCheckable(true);
	button->setChecked(editor_settings_->editor()->getForcePrecompilation());
	wrapper->addWidget(button);
	tools::ToolBarManager::addWidget(2, QStringLiteral("precompile_wrapper"), wrapper, QString());
	precompile_button_ = button;

	EditorSettings *settings = editor_settings_;
	connect(button, &QToolButton::toggled, this,
		[settings](bool checked) { settings->editor()->setForcePrecompilation(checked); });
	// The button follows the option when it changes elsewhere, without writing it back. Checked each
	// frame, so the option is read only when the settings changed since the last look.
	auto seen_revision = std::make_shared<quint64>(settings->config()->revision());
	editor_logic_->addUpdateStep(this, [this, settings, seen_revision] {
		QToolButton *button = precompile_button_;
		const quint64 revision = settings->config()->revision();
		if (!button || revision == *seen_revision)
			return;
		*seen_revision = revision;
		const bool forced = settings->editor()->getForcePrecompilation();
		if (forced != button->isChecked())
		{
			const QSignalBlocker blocker(button);
			button->setChecked(forced);
		}
	});
}

void Presenter::init_gui_cleaner()
{
	cleaner_window_ = new cleaner::CleanerWindow(asset_manager_, depr::g.thumbnails, dir_icon_storage_.get(),
		dependencies_presenter_.get(), main_window_, depr::g.worldControls,
		Orvanta::Engine::getDataPath().get(), main_window_);
	OrvantaEditor::WindowManager::add(cleaner_window_, OrvantaEditor::WindowManager::ToolArea);

	cleaner::CleanerWindow *cleaner = cleaner_window_;
	connect_reference_requests(this, cleaner,
		&cleaner::CleanerWindow::showWhoUsesAssets,
		&cleaner::CleanerWindow::showWhatNodesUseAssets,
		&cleaner::CleanerWindow::showWhatAssetsUsed);
	connect(cleaner, &cleaner::CleanerWindow::replaceAssets, this, &Presenter::replace_asset_links);
}

void Presenter::init_gui_build_tool()
{
	cs::Manager *csharp = depr::g.csManager;
	const bool csharp_ready = csharp && csharp->initialized();
	build_presenter_ = std::make_unique<build::Presenter>(main_window_, asset_manager_, csharp_ready, this);
	build_presenter_->set_pre_build_check(
		[this](const build::UserOptions &options, QString &title, QString &text) {
			return check_before_build(options, title, text);
		});
	build::DefaultFactories factories = build::default_factories(dependencies_presenter_.get(), csharp);
	for (auto &factory : factories.pre_actions)
		build_presenter_->add_pre_action_factory(std::move(factory));
	for (auto &factory : factories.files_sources)
		build_presenter_->add_files_source_factory(std::move(factory));

	if (wm::WindowManagerPrivate *wm = depr::gui.windowManager)
		connect(wm, &wm::WindowManagerPrivate::toggleAssembly, build_presenter_.get(), &build::Presenter::toggleUI);
	// Every finished build, good or not, leaves the C# build to be redone.
	if (csharp_ready)
		connect(build_presenter_.get(), &build::Presenter::buildFinished, csharp, [csharp] { csharp->setDirtyBuild(); });

	if (cleaner_window_)
	{
		build::Presenter *build = build_presenter_.get();
		connect(build, &build::Presenter::startWorldChanged, cleaner_window_, [this] { register_build_tool_assets(); });
		connect(build, &build::Presenter::bannerChanged, cleaner_window_, [this] { register_build_tool_assets(); });
		connect(build, &build::Presenter::appIconChanged, cleaner_window_, [this] { register_build_tool_assets(); });
	}
	register_build_tool_assets();
}

void Presenter::register_build_tool_assets()
{
	static const char owner[] = "Build Tool";
	if (!cleaner_window_ || !build_presenter_)
		return;
	cleaner_window_->remove_used_assets(owner);
	const build::UserOptions &options = *build_presenter_->options();
	for (const Orvanta::OGUID &guid : {options.world, options.banner, options.icon})
	{
		if (guid == Orvanta::OGUID::empty())
			continue;
		Orvanta::OGUID asset = guid;
		if (asset_manager_ && !asset_manager_->hasAsset(guid))
		{
			const Orvanta::OGUID owner_asset = asset_manager_->assetGUIDByRuntimeGUID(guid);
			if (!owner_asset.isEmpty())
				asset = owner_asset;
		}
		cleaner_window_->add_used_asset(owner, asset);
	}
}

void Presenter::init_gui_editor_logic()
{
	if (WorldControls *worlds = depr::g.worldControls)
		connect(worlds, &WorldControls::dirtyStateChanged, main_window_, [this] { update_title(true); });
	connect(editor_logic_, &EditorLogic::onInit, this, [this] { update_title(true); });
	connect(editor_logic_, &EditorLogic::onWorldInit, this, [this] { update_title(true); });
	connect(editor_logic_, &EditorLogic::onWorldShutdown, this, [this] { update_title(false); });
	if (asset_manager_)
		connect(asset_manager_, &as::AssetManager::moved, main_window_,
			[this](const Orvanta::OGUID &guid, const QString &) {
				// The asset may be gone again by the time the move is delivered: it reads as unknown then.
				if (asset_manager_ && asset_manager_->assetType(guid) == as::ASSET_TYPE_WORLD)
					update_title(true);
			});
	update_title(false);
}

} // namespace OrvantaEditor

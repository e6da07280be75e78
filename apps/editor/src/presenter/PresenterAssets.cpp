#include "Presenter.h"
#include "PresenterMembers.h"

#include "AssetSignalRouting.h"
#include "PhaseLog.h"
#include "SettingsStartup.h"
#include "StaleTemporaries.h"
#include "splash/SplashWidget.h"

#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/Time.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/EditorSection.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/ImageCompressor.h>
#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/FileInfo.h>
#include <zedaraveri/as/ImportMissingMaterials.h>
#include <zedaraveri/as/ImportSystem.h>
#include <zedaraveri/as/ProgressFormatter.h>
#include <zedaraveri/as/SyncScheduler.h>
#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/engine/EditorData.h>
#include <zedaraveri/engine/EngineFileSystem.h>
#include <zedaraveri/engine/LoopState.h>
#include <zedaraveri/materialgraph/MatGraphManager.h>
#include <zedaraveri/materialgraph/UIMatGraphManager.h>
#include <zedaraveri/prop/PropertyNotifier.h>
#include <zedaraveri/settings/AssetsSection.h>
#include <zedaraveri/settings/UserProjectSettings.h>
#include <zedaraveri/tbb/Queue.h>

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>

namespace OrvantaEditor
{

namespace
{

void show_splash(const QString &title, const QString &details)
{
	if (SplashWidget *splash = splash_screen)
	{
		splash->setTitle(title);
		splash->setDetails(details);
		splash->paint_texts();
	}
}

} // namespace

bool Presenter::init_assets(Orvanta::Vector<Orvanta::OGUID> &failed_validation)
{
	// First: the project may be from another version, and a start that stops here must not have
	// written anything into it (settings, boot configuration, sidecars).
	QString error;
	if (!init_migration(Orvanta::Engine::getVersion(), error))
	{
		Orvanta::Log::error("%s\n", qPrintable(error));
		close_splash_screen_now();
		report_error_(tr("Project Migration Failed"), error);
		return false;
	}
	create_default_boot_config();
	// Before the scan, so the editor's files are known as any other.
	engine::EditorData::layIntoProject();
	// The scan never takes a hidden file, and every temporary's name is one: the walk that clears
	// them runs beside the start instead of before it, which on a large project took as long as the
	// scan of known files.
	stale_temporaries_ = std::async(std::launch::async, &StaleTemporaries::removeFromProject,
		QString::fromUtf8(Orvanta::Engine::getProjectPath().get()), QString::fromUtf8(Orvanta::Engine::getDataPath().get()));

	init_settings(editor_settings_, Orvanta::Engine::getProjectPath());
	depr::g.editorSettings = editor_settings_;
	remove_user_cache_dir(editor_settings_);

	engine_file_system_ = std::make_unique<engine::EngineFileSystem>();
	engine::EngineFileSystem::setInstance(engine_file_system_.get());
	asset_manager_ = as::createAssetManager(engine_file_system_.get(), this);
	depr::g.assetManager = asset_manager_;

	user_project_settings_ = std::make_unique<UserProjectSettings>();
	user_project_settings_->init(editor_settings_);

	ImageCompressor::setGlobalGPUCompression(editor_settings_->assets()->getGPUCompression());
	if (editor_settings_->editor()->getBackgroundUpdate())
		engine::LoopState::claimUpdateInBackground();

	route_moved_materials(asset_manager_, editor_logic_, this);
	route_changed_materials(asset_manager_, this);
	init_property_notifier();

	show_splash(tr("Initializing material graphs..."), QString());
	init_material_editor();

	show_splash(tr("Initializing assets..."), QString());
	return init_asset_manager(failed_validation);
}

void Presenter::init_property_notifier()
{
	property_notifier_ = new prop::PropertyNotifier(app_);
	connect(editor_logic_, &EditorLogic::onPropertyAdded, property_notifier_, &prop::PropertyNotifier::propertyAdded);
	connect(editor_logic_, &EditorLogic::onPropertyRemoved, property_notifier_,
		&prop::PropertyNotifier::propertyRemoved);
	connect(editor_logic_, &EditorLogic::onPropertyMoved, property_notifier_, &prop::PropertyNotifier::propertyMoved);
	connect(editor_logic_, &EditorLogic::onPropertyChanged, property_notifier_,
		&prop::PropertyNotifier::propertyChanged);
	connect(editor_logic_, &EditorLogic::onPropertyReplaced, property_notifier_,
		&prop::PropertyNotifier::propertyReplaced);
	connect(editor_logic_, &EditorLogic::onPropertyReparented, property_notifier_,
		&prop::PropertyNotifier::propertyReparented);
	depr::g.propertyNotifier = property_notifier_;
}

void Presenter::init_material_editor()
{
	PhaseLog phase("Material Editor");
	MaterialGraph::MatGraphManager::get()->init();
	route_material_graphs(asset_manager_, MaterialGraph::MatGraphManager::get(),
		MaterialEditor::UIMatGraphManager::get(), this);
}

bool Presenter::init_asset_manager(Orvanta::Vector<Orvanta::OGUID> &failed_validation)
{
	Orvanta::Log::message("\n---- OrvantaEditor Asset Manager ----\n");
	const long long start = Orvanta::Time::get();

	{
		// The splash shows the first scan's progress only; the scope's end cuts these connections.
		QObject first_scan;
		auto formatter = std::make_shared<as::ProgressFormatter>();
		auto show_progress = [formatter] {
			show_splash(tr("Initializing assets... %2%").arg(formatter->percentage()),
				QStringLiteral("%1...").arg(formatter->prettyMessage().second));
		};
		connect(asset_manager_, &as::AssetManager::progress, &first_scan, [=](int value) {
			formatter->setProgress(value);
			show_progress();
		});
		connect(asset_manager_, &as::AssetManager::pipelineStarted, &first_scan,
			[=](int action, const QString &text) {
				formatter->enqueue(action, text);
				show_progress();
			});
		connect(asset_manager_, &as::AssetManager::pipelineEnded, &first_scan, [=](int action, const QString &text) {
			formatter->dequeue(action, text);
			show_progress();
		});
		connect(asset_manager_, &as::AssetManager::validateFailed, &first_scan,
			[&failed_validation](const as::Asset &asset) {
				// Reported once per source, even when the scan validates it again.
				if (asset.type() == as::ASSET_TYPE_CSHARP_COMPONENT && !failed_validation.contains(asset.guid()))
					failed_validation.append(asset.guid());
			});

		QEventLoop wait_for_scan;
		connect(asset_manager_, &as::AssetManager::initialized, &wait_for_scan, &QEventLoop::quit,
			Qt::QueuedConnection);
		// A quit during the scan must not leave start-up waiting for a scan nobody finishes.
		connect(app_, &QCoreApplication::aboutToQuit, &wait_for_scan, &QEventLoop::quit);

		auto private_queue = std::make_unique<tbb::Queue>(std::make_unique<as::SyncScheduler>());
		import_system_ = std::make_unique<as::ImportSystem>(tbb::Queue::instance(), std::move(private_queue),
			MaterialGraph::MatGraphManager::get(), [this] { return is_engine_idle(); });
		connect(import_system_.get(), &as::ImportSystemInterface::begin, this, [] { engine::LoopState::stopUpdate(); });
		connect(import_system_.get(), &as::ImportSystemInterface::end, this,
			[] { engine::LoopState::releaseUpdate(); });

		const QString data_path = QString::fromUtf8(Orvanta::Engine::getDataPath().get());
		if (asset_manager_->init(data_path, import_system_.get(), tbb::Queue::instance(), engine_file_system_.get(),
				editor_settings_->assets()))
		{
			asset_manager_->activateFileSystemWatcher();
			if (!asset_manager_->isInitialized())
				wait_for_scan.exec();
		}
	}

	if (!is_application_active())
		asset_manager_->deactivateFileSystemWatcher();
	watcher_state_connection_ = connect(app_, &QGuiApplication::applicationStateChanged, this,
		[this](Qt::ApplicationState state) {
			if (!asset_manager_)
				return;
			if (state == Qt::ApplicationActive)
				asset_manager_->activateFileSystemWatcher();
			else if (state == Qt::ApplicationInactive)
				asset_manager_->deactivateFileSystemWatcher();
		});

	// Every file the scan found is registered: the engine's start-up report counts to here.
	Orvanta::FileSystem::markInitialized();
	as::importMissingMaterials(asset_manager_);

	unsigned long long total = 0;
	asset_manager_->enumFiles([&total](const as::FileInfo &info) { total += static_cast<unsigned long long>(info.size); });
	Orvanta::Log::message("OrvantaEditor Asset Manager initialization: Assets %lu (Time: %s, Size: %s)\n\n",
		static_cast<unsigned long>(asset_manager_->getNumAssets()),
		Orvanta::String::time(Orvanta::Time::get() - start).get(), Orvanta::String::memory(total).get());
	return true;
}

void Presenter::init_csharp(cs::Manager *csharp, as::AssetManager *assets,
	const Orvanta::Vector<Orvanta::OGUID> &failed_validation)
{
	if (!csharp->init())
		return;
	route_csharp(csharp, assets, failed_validation, this);
	connect(csharp, &cs::Manager::compilationFinished, this, &Presenter::show_csharp_build_notification);
}

} // namespace OrvantaEditor

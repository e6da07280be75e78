#include "tracker/Tracker.h"

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>
#include <zedaraveri/wm/WindowManager.h>

#include <Orvanta/Console.h>
#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/ScriptHost.h>
#include <Orvanta/Trace.h>
#include <Orvanta/WidgetButton.h>

#include <QMainWindow>

#include <memory>

namespace
{

const char *const callback_group = "Editor2Callbacks";

struct ScriptFunction
{
	const char *name;
	int num_args;
};

// In the order of Tracker::FunctionIndex.
const ScriptFunction script_functions[] = {
	{"tracker_init", 4},
	{"tracker_shutdown", 0},
	{"tracker_update", 0},
	{"set_viewport_gui", 1},
	{"set_viewport_player", 1},
	{"load_track", 1},
	{"save_track", 1},
	{"clear_track", 0},
};

Orvanta::Variable toVariable(const QString &text)
{
	return Orvanta::Variable(text.toUtf8().constData());
}

} // namespace

Tracker::Tracker(QMainWindow *mainWindow)
	: OrvantaEditor::EngineGuiWindow(mainWindow)
{
	setObjectName(QStringLiteral("Tracker"));
	setWindowTitle(tr("Tracker"));
	registerCallbacks();
	Orvanta::Trace::record("created Tracker");
}

Tracker::~Tracker()
{
	Orvanta::ScriptHost::removeExternGroup(callback_group);
	Orvanta::Trace::record("destroyed Tracker");
}

void Tracker::registerCallbacks()
{
	using Orvanta::ScriptHost;
	using Orvanta::Variable;
	ScriptHost::addExternGroup(callback_group, "HAS_EDITOR2", "editor2_callbacks");
	ScriptHost::addExternFunction(callback_group, "manipulatorPressed", 0, [this](const Variable *, int) {
		if (!manipulator_pressed_)
		{
			manipulator_pressed_ = true;
			emit manipulatorPressed();
		}
		return Variable();
	});
	ScriptHost::addExternFunction(callback_group, "manipulatorReleased", 0, [this](const Variable *, int) {
		manipulator_pressed_ = false;
		emit manipulatorReleased();
		return Variable();
	});
	ScriptHost::addExternFunction(callback_group, "browseMaterialClicked", 2, [this](const Variable *args, int) {
		browseMaterial(QString::fromUtf8(args[0].getString().get()), args[1]);
		return Variable();
	});
}

void Tracker::init(as::AssetManager *assetManager, EditorLogic *logic)
{
	asset_manager_ = assetManager;
	logic_ = logic;
	if (logic_)
	{
		world_init_ = connect(logic_, &EditorLogic::onWorldInit, this, &Tracker::worldChanged);
		world_shutdown_ = connect(logic_, &EditorLogic::onWorldShutdown, this, &Tracker::worldChanged);
	}
	engine_ = Orvanta::Engine::get();
	if (lookUpFunctions())
		createEditor();
	OrvantaEditor::WindowManager::add(this, OrvantaEditor::WindowManager::ToolArea);
	Orvanta::Trace::record("init Tracker");
}

// Every function is looked up before any runs: a script without one of them gets no half-built panel.
bool Tracker::lookUpFunctions()
{
	if (!engine_)
	{
		Orvanta::Log::error("Tracker: the engine is not running; the track editor is not available\n");
		return false;
	}
	bool found = true;
	for (int i = 0; i < NUM_FUNCTIONS; ++i)
	{
		function_ids_[i] = engine_->getFunctionID(script_functions[i].name, script_functions[i].num_args);
		if (function_ids_[i].getInt() <= 0)
		{
			Orvanta::Log::error("Tracker: the track editor script has no function \"%s\" taking %d arguments\n",
				script_functions[i].name, script_functions[i].num_args);
			found = false;
		}
	}
	if (!found)
		for (Orvanta::Variable &id : function_ids_)
			id = Orvanta::Variable();
	return found;
}

void Tracker::createEditor()
{
	const Orvanta::Ptr<Orvanta::Gui> &gui = getGui();
	load_button_ = Orvanta::WidgetButton::create(gui, tr("Load").toUtf8().constData());
	save_button_ = Orvanta::WidgetButton::create(gui, tr("Save").toUtf8().constData());
	clear_button_ = Orvanta::WidgetButton::create(gui, tr("Clear").toUtf8().constData());
	load_button_->setCallback(Orvanta::Widget::CALLBACK_CLICKED, [this] { browseTrack(); });
	save_button_->setCallback(Orvanta::Widget::CALLBACK_CLICKED, [this] { saveTrack(); });
	clear_button_->setCallback(Orvanta::Widget::CALLBACK_CLICKED, [this] { clearTrack(); });

	const Orvanta::Variable result = engine_->runFunction(function_ids_[FUNCTION_INIT], Orvanta::toVariable(gui),
		Orvanta::toVariable(load_button_), Orvanta::toVariable(save_button_), Orvanta::toVariable(clear_button_));
	const Orvanta::Ptr<Orvanta::Widget> panel = Orvanta::toWidget(result);
	if (!panel)
	{
		Orvanta::Log::error("Tracker: \"tracker_init\" gave no widget; the track editor is not available\n");
		return;
	}
	gui->addChild(panel, Orvanta::Widget::ALIGN_EXPAND);
	panel->arrange();
	const int w = panel->getWidth();
	const int h = panel->getHeight();
	panel_size_ = QSize(w, h + 20);
	resize(panel_size_);
	setMinimumSize(w / 3, (h + 20) / 2);
	updateGeometry();
	has_editor_ = true;
}

QSize Tracker::sizeHint() const
{
	// A dock area lays its docks out by their hints, not by resize(): without this the panel would
	// come back at its minimum width whenever it is shown alone in an area.
	return panel_size_.isValid() ? panel_size_ : EngineGuiWindow::sizeHint();
}

void Tracker::shutdown()
{
	OrvantaEditor::WindowManager::remove(this);
	disconnect(world_init_);
	disconnect(world_shutdown_);
	run(FUNCTION_SHUTDOWN);
	asset_manager_ = nullptr;
	logic_ = nullptr;
	engine_ = nullptr;
	viewport_ = nullptr;
	Orvanta::Trace::record("shutdown Tracker");
}

Orvanta::Variable Tracker::run(FunctionIndex function)
{
	if (!engine_ || function_ids_[function].isEmpty())
		return Orvanta::Variable();
	return engine_->runFunction(function_ids_[function]);
}

Orvanta::Variable Tracker::run(FunctionIndex function, const Orvanta::Variable &value)
{
	if (!engine_ || function_ids_[function].isEmpty())
		return Orvanta::Variable();
	return engine_->runFunction(function_ids_[function], value);
}

void Tracker::setTrackUpdateEnabled(bool enabled)
{
	track_update_enabled_ = enabled;
}

void Tracker::showWindow()
{
	OrvantaEditor::WindowManager::show(this);
}

void Tracker::hideWindow()
{
	OrvantaEditor::WindowManager::hide(this);
}

bool Tracker::isWindowVisible() const
{
	return OrvantaEditor::WindowManager::isVisible(const_cast<Tracker *>(this));
}

void Tracker::setViewport(ViewportWindowScene *viewport)
{
	attachViewport(viewport);
}

void Tracker::attachViewport(ViewportWindowScene *viewport)
{
	Orvanta::Variable gui, player;
	if (viewport)
	{
		viewport_ = viewport;
		gui = Orvanta::toVariable(viewport->getGui());
		player = Orvanta::Variable::object(std::static_pointer_cast<void>(viewport->getInternalPlayer()), "Player");
	}
	run(FUNCTION_SET_VIEWPORT_GUI, gui);
	run(FUNCTION_SET_VIEWPORT_PLAYER, player);
}

void Tracker::engineUpdate()
{
	if (track_update_enabled_)
	{
		run(FUNCTION_UPDATE);
		// The script moves the viewport's player to the selected key; the view goes with it.
		if (viewport_ && isVisible())
			viewport_->followInternalPlayer();
	}
	EngineGuiWindow::engineUpdate();
}

void Tracker::showEvent(QShowEvent *event)
{
	attachViewport(viewport_);
	EngineGuiWindow::showEvent(event);
}

void Tracker::hideEvent(QHideEvent *event)
{
	attachViewport(nullptr);
	// Once more without a viewport, whatever the update switch says: the script lets go of it.
	run(FUNCTION_UPDATE);
	EngineGuiWindow::hideEvent(event);
}

void Tracker::browseTrack()
{
	Dialogs::browseAssetTrack([this](const Orvanta::OGUID &guid) { loadTrack(guid); }, Orvanta::OGUID(),
		Dialogs::DIALOG_MODE_DEFAULT);
}

void Tracker::loadTrack(const Orvanta::OGUID &guid)
{
	if (guid.isEmpty())
		return;
	const Orvanta::String path = Orvanta::FileSystem::guidToPath(guid);
	if (run(FUNCTION_LOAD_TRACK, Orvanta::Variable(path)).getInt() != 0)
	{
		track_asset_ = guid;
		setWindowTitle(tr("Tracker - %1").arg(runtimeText(guid)));
		return;
	}
	// The editor's track is whatever the script kept; it no longer stands for a file.
	track_asset_ = Orvanta::OGUID();
	setWindowTitle(tr("Tracker"));
	Dialogs::critical(this, tr("Error"),
		tr("Can't load track\n") + QString::fromUtf8(Orvanta::Console::getLastError().get()), QMessageBox::Ok);
}

void Tracker::saveTrack()
{
	if (!track_asset_.isEmpty())
	{
		const Orvanta::String path = Orvanta::FileSystem::guidToPath(track_asset_);
		if (!path.empty())
		{
			saveTrackTo(QString::fromUtf8(path.get()));
			return;
		}
	}
	// Whether the path callback saved: a refused save must not name the file in the title.
	auto saved = std::make_shared<bool>(false);
	Dialogs::saveAssetTrack(
		[this, saved](const QString &fpath) {
			if (fpath.isEmpty())
			{
				core::printAssertMessage("!fpath.isEmpty()", "tracker/Tracker", 248);
				return;
			}
			*saved = saveTrackTo(fpath);
		},
		[this, saved](const Orvanta::OGUID &guid) {
			if (guid.isEmpty() || !*saved)
				return;
			track_asset_ = guid;
			setWindowTitle(tr("Tracker - %1").arg(runtimeText(guid)));
		},
		Orvanta::OGUID(), Dialogs::DIALOG_MODE_DEFAULT);
}

bool Tracker::saveTrackTo(const QString &path)
{
	if (run(FUNCTION_SAVE_TRACK, toVariable(path)).getInt() != 0)
		return true;
	Dialogs::critical(this, tr("Error"),
		tr("Can't save track\n") + QString::fromUtf8(Orvanta::Console::getLastError().get()), QMessageBox::Ok);
	return false;
}

void Tracker::clearTrack()
{
	if (Dialogs::question(this, tr("Confirm"), tr("Clear tracks?"), QMessageBox::Yes | QMessageBox::No)
		== QMessageBox::Yes)
		worldChanged();
}

// Every world change drops the track without asking: a track belongs to the world it was made in.
void Tracker::worldChanged()
{
	run(FUNCTION_CLEAR_TRACK);
	track_asset_ = Orvanta::OGUID();
	setWindowTitle(tr("Tracker"));
}

void Tracker::browseMaterial(const QString &function, const Orvanta::Variable &value)
{
	const Orvanta::Variable id =
		engine_ ? engine_->getFunctionID(function.toUtf8().constData(), 2) : Orvanta::Variable();
	if (id.isEmpty())
	{
		Orvanta::Log::error("Tracker: no script function \"%s\" taking 2 arguments for the chosen material\n",
			function.toUtf8().constData());
		return;
	}
	Dialogs::browseAssetMaterial(
		[this, id, value](const Orvanta::OGUID &material) {
			if (material.isEmpty() || !engine_)
				return;
			engine_->runFunction(id, Orvanta::Variable(material.makeString()), value);
		},
		Orvanta::OGUID(), Dialogs::DIALOG_MODE_DEFAULT);
}

QString Tracker::runtimeText(const Orvanta::OGUID &guid) const
{
	if (asset_manager_)
	{
		const as::Runtime runtime = asset_manager_->runtime(guid);
		if (!runtime.isNull())
			return runtime.name();
	}
	return QString::fromUtf8(Orvanta::FileSystem::guidToPath(guid).get());
}

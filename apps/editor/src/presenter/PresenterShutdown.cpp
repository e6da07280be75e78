#include "Presenter.h"

#include <Orvanta/Engine.h>

#include <zedaraveri/ConsoleWidget.h>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/PluginManager.h>
#include <zedaraveri/SystemProxyQt.h>
#include <zedaraveri/View.h>
#include <zedaraveri/WindowsSection.h>
#include <zedaraveri/core/Timer.h>
#include <zedaraveri/depr/EditorGlobals.h>

namespace OrvantaEditor
{

bool Presenter::closeRequest()
{
	return true;
}

void Presenter::save_window_state()
{
	if (editor_settings_ && main_window_)
		editor_settings_->windows()->setGeometry(main_window_->saveGeometry());
}

// Takes everything down in a fixed order: windows before services, the asset side before the
// engine, the engine before the editor logic and the proxy it was started with. Every step tests
// its member, because a quit can arrive while start-up is still under way or after it failed.
void Presenter::shutdown()
{
	if (shut_down_)
		return;
	shut_down_ = true;

	QObject::disconnect(application_state_connection_);
	QObject::disconnect(loop_released_connection_);
	if (loop_timer_)
	{
		loop_timer_->cancel();
		loop_timer_.reset();
	}

	if (auto *plugins = OrvantaEditor::PluginManager::instance())
	{
		QObject::disconnect(plugins, nullptr, this, nullptr);
		plugins->unloadPlugins();
	}

	shutdown_gui();
	shutdown_auxiliary_systems();

	if (engine_)
	{
		if (editor_logic_)
			engine_->removeEditorLogic(editor_logic_);
		Orvanta::Engine::shutdown();
		engine_ = nullptr;
	}
	depr::g.editorLogic = nullptr;
	delete editor_logic_;
	editor_logic_ = nullptr;
	delete system_proxy_;
	system_proxy_ = nullptr;
}

void Presenter::shutdown_gui()
{
	if (console_)
	{
		console_->shutdown(editor_settings_);
		delete console_;
		console_ = nullptr;
	}
}

void Presenter::shutdown_auxiliary_systems()
{
}

} // namespace OrvantaEditor

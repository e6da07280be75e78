#include "Presenter.h"
#include "PresenterMembers.h"

#include "content_profiler/Window.h"

#include "DependenciesPresenterSettings.h"
#include "SettingsStartup.h"
#include "platform/WindowsDefenderDisabler.h"
#include "settings/PreviewSettingsImpl.h"

#include <Orvanta/Console.h>
#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>

#include <zedaraveri/AsyncEngineFileLoader.h>
#include <zedaraveri/ConsoleWidget.h>
#include <zedaraveri/FrameThreadManager.h>
#include <zedaraveri/NodeParametersResetter.h>
#include <zedaraveri/PreviewManager.h>
#include <zedaraveri/ReflectedType.h>
#include <zedaraveri/RuntimeClipboard.h>
#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/UnderCursorCache.h>
#include <zedaraveri/as/AssetOperationChecker.h>
#include <zedaraveri/as/RuntimeModel.h>
#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/controls/EditorShortcuts.h>
#include <zedaraveri/controls/NodeControls.h>
#include <zedaraveri/controls/NodeReferenceControls.h>
#include <zedaraveri/controls/ObjectMeshClusterControls.h>
#include <zedaraveri/controls/RenderControls.h>
#include <zedaraveri/controls/SplinesControls.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/core/FileCacher.h>
#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/curve_editor/Manager.h>
#include <zedaraveri/nodes/Creators.h>
#include <zedaraveri/nodes/NodeIconProvider.h>
#include <zedaraveri/nodes/NodeIconStorage.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/settings/UserProjectSection.h>
#include <zedaraveri/sh/ShortcutManager.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/undo/UndoPrivate.h>
#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/PluginManager.h>
#include <zedaraveri/SystemProxyQt.h>
#include <zedaraveri/View.h>
#include <zedaraveri/WindowsSection.h>
#include <zedaraveri/core/Timer.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/ImportSystem.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/engine/EngineFileSystem.h>
#include <zedaraveri/materialgraph/MatGraphManager.h>
#include <zedaraveri/materialgraph/UIMatGraphManager.h>
#include <zedaraveri/prop/PropertyNotifier.h>
#include <zedaraveri/settings/UserProjectSettings.h>
#include <zedaraveri/tbb/Queue.h>

#include <zedaraveri/SystemProxyQt.h>
#include <zedaraveri/as/ImportSystem.h>

#include <QApplication>
#include <QMessageBox>

namespace OrvantaEditor
{

// Defined here, where every owned member's type is complete.
Presenter::Presenter(QApplication *app, View *main_window, EditorSettings *editor_settings)
	: QObject(app)
	, app_(app)
	, main_window_(main_window)
	, editor_settings_(editor_settings)
{
	app_->installEventFilter(this);
	depr::gui.mainWindow = main_window_;
	report_error_ = [](const QString &title, const QString &text) {
		QMessageBox::critical(nullptr, title, text);
	};
}

Presenter::~Presenter()
{
	if (app_)
		app_->removeEventFilter(this);
	// Whatever shutdown did not release goes now, in reverse order of declaration.
	delete console_;
	loop_timer_.reset();
	if (stale_temporaries_.valid())
		stale_temporaries_.wait();
	if (engine_)
	{
		if (editor_logic_)
			engine_->removeEditorLogic(editor_logic_);
		Orvanta::Engine::shutdown();
	}
	if (depr::g.editorLogic == editor_logic_)
		depr::g.editorLogic = nullptr;
	delete system_proxy_;
	delete editor_logic_;
	if (depr::gui.mainWindow == main_window_)
		depr::gui.mainWindow = nullptr;
}

MainMenu *Presenter::main_menu() const
{
	return main_menu_;
}

cleaner::CleanerWindow *Presenter::cleaner_window() const
{
	return cleaner_window_;
}

prof::Window *Presenter::profiler_window() const
{
	return profiler_window_;
}

HelpWindow *Presenter::help_window() const
{
	return help_window_;
}

AboutWindow *Presenter::about_window() const
{
	return about_window_;
}

renamer::Presenter *Presenter::batch_renamer() const
{
	return batch_renamer_;
}

QToolButton *Presenter::precompile_button() const
{
	return precompile_button_;
}

} // namespace OrvantaEditor

#include "Presenter.h"
#include "PresenterMembers.h"

#include "about/AboutWindow.h"
#include "cleaner/ui/CleanerWindow.h"
#include "content_profiler/Window.h"
#include "help/HelpWindow.h"
#include "tools/impostor_grabber/ImpostorGrabberWindow.h"
#include "tools/randomizer/RandomizerWidget.h"
#include "tracker/Tracker.h"
#include "video_grabber/ui/VideoGrabberForm.h"

#include <zedaraveri/SystemProxyQt.h>
#include <zedaraveri/View.h>
#include <zedaraveri/as_ui/Browser.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/core/OverrideCursor.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/inspector/InspectorPrivate.h>
#include <zedaraveri/lightbaking/LightBakingWidget.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/prop/Presenter.h>
#include <zedaraveri/renamer/Presenter.h>
#include <zedaraveri/settingswindow/SettingsWindow.h>
#include <zedaraveri/tools/Presenter.h>
#include <zedaraveri/viewport/ViewportManager.h>
#include <zedaraveri/wm/WindowManager.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>
#include <zedaraveri/wm/Workspace.h>
#include <zedaraveri/world/Presenter.h>

namespace OrvantaEditor
{

namespace
{

// Shows a window the window manager reports closed, hides it otherwise.
void toggle_by_window_manager(QWidget *widget)
{
	if (!widget)
		return;
	if (OrvantaEditor::WindowManager::isVisible(widget))
		OrvantaEditor::WindowManager::hide(widget);
	else
		OrvantaEditor::WindowManager::show(widget);
}

// The same, but the widget's own visibility decides.
void toggle_by_widget(QWidget *widget)
{
	if (!widget)
		return;
	if (widget->isVisible())
		OrvantaEditor::WindowManager::hide(widget);
	else
		OrvantaEditor::WindowManager::show(widget);
}

template<typename WindowPresenter>
void toggle_presenter_window(WindowPresenter *presenter)
{
	if (!presenter)
		return;
	if (presenter->isWindowVisible())
		presenter->hideWindow();
	else
		presenter->showWindow();
}

// Clears the system proxy's guard flag for the length of one call, whatever happens in it.
class ProxyGuardOff
{
public:
	explicit ProxyGuardOff(SystemProxyQt *proxy)
		: proxy_(proxy)
	{
		if (proxy_)
			proxy_->setGuardFlag(false);
	}
	~ProxyGuardOff()
	{
		if (proxy_)
			proxy_->setGuardFlag(true);
	}
	ProxyGuardOff(const ProxyGuardOff &) = delete;
	ProxyGuardOff &operator=(const ProxyGuardOff &) = delete;

private:
	SystemProxyQt *proxy_;
};

} // namespace

void Presenter::addParameters()
{
	if (inspector_)
		inspector_->add();
}

void Presenter::showParameters()
{
	if (inspector_)
		inspector_->showLast();
}

void Presenter::hideParameters()
{
	if (inspector_)
		inspector_->hideLast();
}

void Presenter::addAssetBrowser()
{
	if (as::Presenter *assets = depr::g.assetPresenter)
		assets->addAssetBrowser();
}

void Presenter::toggleSettings()
{
	toggle_by_widget(depr::gui.settingsWindow);
}

void Presenter::toggleNodes()
{
	toggle_presenter_window(world_presenter_.get());
}

void Presenter::toggleMaterials()
{
	toggle_presenter_window(material_presenter_.get());
}

void Presenter::toggleProperties()
{
	toggle_presenter_window(property_presenter_.get());
}

void Presenter::toggleConsole()
{
	toggle_by_window_manager(console_);
}

void Presenter::toggleImpostorGrabber()
{
	toggle_by_widget(depr::gui.impostorWindow);
}

void Presenter::toggleRandomizer()
{
	toggle_by_window_manager(randomizer_);
}

void Presenter::toggleBatchRename()
{
	if (!batch_renamer_)
		return;
	if (batch_renamer_->isBatchRenamerVisible())
		batch_renamer_->hideBatchRenamer();
	else
		batch_renamer_->showBatchRenamer();
}

void Presenter::toggleLightBaking()
{
	toggle_by_widget(depr::gui.lightBakingWidget);
}

void Presenter::toggleAbout()
{
	AboutWindow *about = about_window_;
	if (!about)
		return;
	if (about->isVisible())
	{
		about->hide();
		return;
	}
	about->show();
	about->raise();
	about->activateWindow();
}

void Presenter::toggleEngineViewport()
{
	const ProxyGuardOff guard(system_proxy_);
	if (system_proxy_)
		system_proxy_->toggleEngineViewportWindow();
}

void Presenter::addEditorViewport()
{
	const ProxyGuardOff guard(system_proxy_);
	if (ViewportManager *viewports = depr::gui.viewportManager)
		viewports->showScene(QString(), true);
}

void Presenter::showEditorViewport()
{
	if (ViewportManager *viewports = depr::gui.viewportManager)
		viewports->showLastHiddenScene();
}

void Presenter::hideEditorViewport()
{
	if (ViewportManager *viewports = depr::gui.viewportManager)
		viewports->hideLastScene();
}

void Presenter::showTracker()
{
	if (tracker_)
		tracker_->showWindow();
}

void Presenter::closeTracker()
{
	if (tracker_)
		tracker_->hideWindow();
}

void Presenter::toggleTracker()
{
	if (!tracker_)
		return;
	if (tracker_->isWindowVisible())
		tracker_->hideWindow();
	else
		tracker_->showWindow();
}

void Presenter::toggleCleaner()
{
	toggle_by_window_manager(cleaner_window_);
}

void Presenter::toggleQuillmark()
{
}

void Presenter::toggleVideoGrabber()
{
	toggle_by_window_manager(video_grabber_form_);
}

void Presenter::toggleContentProfiler()
{
	toggle_by_window_manager(profiler_window_);
}

void Presenter::openHelp()
{
	// The window may have been closed for good; then there is nothing to show.
	HelpWindow *help = help_window_;
	if (!help)
		return;
	help->show();
	help->raise();
	help->activateWindow();
}

void Presenter::resetWindowsLayout()
{
	const core::OverrideCursor wait(Qt::WaitCursor);

	if (ViewportManager *viewports = depr::gui.viewportManager)
	{
		for (const QString &name : viewports->getSceneNames())
			viewports->closeScene(name);
		viewports->showScene(QString(), true);
	}
	as::Browser *browser = nullptr;
	if (as::Presenter *assets = depr::g.assetPresenter)
	{
		assets->removeAllAssetBrowsers();
		browser = assets->addAssetBrowser();
	}
	main_window_->restoreGeometry(workspace::getDefaultMainWindowGeometry());
	if (wm::WindowManagerPrivate *wm = depr::gui.windowManager)
		wm->restoreState(workspace::getDefaultMainWindowLayout());

	if (browser)
		browser->restoreStateToDefault();
	if (auto *baking = qobject_cast<LightBakingWidget *>(depr::gui.lightBakingWidget))
		baking->resetLayout();
	if (tools_presenter_)
		tools_presenter_->resetMode();
}

} // namespace OrvantaEditor

#pragma once

// Every type the presenter owns through a unique_ptr, complete: for the files that create or
// destroy those members (the constructor and destructor among them).
#include "about/AboutWindow.h"
#include "build_tool/Presenter.h"
#include "cleaner/ui/CleanerWindow.h"
#include "content_profiler/Window.h"
#include "help/HelpWindow.h"
#include "platform/WindowsDefenderDisabler.h"
#include "presenter/ProjectLock.h"
#include "settings/EngineLoopImpl.h"
#include "settings/WorldSettingsImpl.h"
#include "tools/impostor_grabber/ImpostorGrabberWindow.h"
#include "tools/randomizer/RandomizerWidget.h"
#include "tracker/Tracker.h"
#include "video_grabber/ui/VideoGrabberForm.h"
#include "video_grabber/ProjectPreviewGrabber.h"
#include "video_grabber/VideoGrabberController.h"
#include "video_grabber/VideoGrabberState.h"
#include "work_popups/PrecompileAllShadersWatcher.h"
#include "work_popups/ShadersCompilationWatcher.h"
#include "work_popups/ThumbnailsGenerationWatcher.h"

#include <packages/addon/Presenter.h>

#include <zedaraveri/View.h>
#include <zedaraveri/as_ui/DirIconStorage.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/inspector/CustomUiRegistry.h>
#include <zedaraveri/inspector/InspectorPrivate.h>
#include <zedaraveri/inspector/NodeViewFactory.h>
#include <zedaraveri/lightbaking/LightBakingToolWatcher.h>
#include <zedaraveri/mainmenu/MainMenu.h>
#include <zedaraveri/manipulators/EditorManipulators.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/plugins/PluginPresenter.h>
#include <zedaraveri/prop/Presenter.h>
#include <zedaraveri/renamer/Presenter.h>
#include <zedaraveri/settings/UserProjectSettings.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>
#include <zedaraveri/viewport/ViewportsOverlays.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>
#include <zedaraveri/tools/Presenter.h>
#include <zedaraveri/vr/VRPresenter.h>
#include <zedaraveri/world/NodeExtensions.h>
#include <zedaraveri/world/Presenter.h>

#include <QToolButton>

#pragma once

class QMainWindow;
class QWidget;

class EditorLogic;
class FrameThreadManager;
class RuntimeClipboard;
class NodeControls;
class WorldControls;
class RenderControls;
class EditorShortcuts;
class NodeReferenceControls;
class ObjectMeshClusterControls;
class UndoPrivate;
class Thumbnails;
class EditorSettings;
class ViewportManager;
class MainMenuInterface;
class SettingsWindow;
class ImpostorGrabberWindow;

namespace manipulators { class EditorManipulators; }
namespace prop { class PropertyNotifier; }
namespace cs { class Manager; }
namespace sh { class ShortcutManager; }
namespace as
{
class AssetManager;
class Presenter;
class RuntimeModel;
} // namespace as
namespace wm { class WindowManagerPrivate; }
namespace world { class Presenter; }
namespace CurveEditor { class Manager; }

namespace depr
{

// Process-wide registry of the editor's services. Start-up fills the slots, any code on the GUI
// thread reads them, shutdown clears them; none of them is owned here. The numbers are the slot
// positions other code refers to.
struct EditorGlobals
{
	EditorLogic *editorLogic = nullptr;                              // 0
	prop::PropertyNotifier *propertyNotifier = nullptr;              // 1
	cs::Manager *csManager = nullptr;                                // 2
	FrameThreadManager *frameThreadManager = nullptr;                // 3
	sh::ShortcutManager *shortcutManager = nullptr;                  // 4
	RuntimeClipboard *runtimeClipboard = nullptr;                    // 5
	NodeControls *nodeControls = nullptr;                            // 6
	WorldControls *worldControls = nullptr;                          // 7
	RenderControls *renderControls = nullptr;                        // 8
	EditorShortcuts *editorShortcuts = nullptr;                      // 9
	NodeReferenceControls *nodeReferenceControls = nullptr;          // 10
	ObjectMeshClusterControls *objectMeshClusterControls = nullptr;  // 11
	UndoPrivate *undoPrivate = nullptr;                              // 12
	manipulators::EditorManipulators *editorManipulators = nullptr;  // 13
	Thumbnails *thumbnails = nullptr;                                // 14
	as::AssetManager *assetManager = nullptr;                        // 15
	as::Presenter *assetPresenter = nullptr;                         // 16
	as::RuntimeModel *runtimeModel = nullptr;                        // 17
	EditorSettings *editorSettings = nullptr;                        // 18

	void reset();
};

// The registry of the editor's windows and window-level services. Position 6 is unused.
struct EditorGui
{
	wm::WindowManagerPrivate *windowManager = nullptr;     // 0
	world::Presenter *worldPresenter = nullptr;            // 1
	CurveEditor::Manager *curveEditorManager = nullptr;    // 2
	ViewportManager *viewportManager = nullptr;            // 3
	MainMenuInterface *mainMenuInterface = nullptr;        // 4
	SettingsWindow *settingsWindow = nullptr;              // 5
	ImpostorGrabberWindow *impostorWindow = nullptr;       // 7
	QWidget *lightBakingWidget = nullptr;                  // 8
	QMainWindow *mainWindow = nullptr;

	void reset();
};

extern EditorGlobals g;
extern EditorGui gui;

} // namespace depr

#pragma once

#include <QObject>

class AsyncEngineFileLoader;
class EditorLogic;
class EditorSettings;
class NodeControls;
class NodeReferenceControls;
class PreviewManager;
class QMainWindow;
class Thumbnails;
class UserProjectSettings;
class ViewportManager;
class WorldControls;

namespace as
{
class AssetManager;
class Presenter;
} // namespace as
namespace core { class FileCacher; }
namespace cs { class Manager; }
namespace manipulators { class EditorManipulators; }
namespace nodes { class NodeIconProvider; }
namespace sh { class ShortcutManager; }

namespace tools
{

// The editing tools of the tool bar and their current mode. Holds the services the tools work
// with; the tools themselves come with later tool windows.
class Presenter : public QObject
{
	Q_OBJECT

public:
	Presenter(EditorSettings *editorSettings, UserProjectSettings *projectSettings, EditorLogic *editorLogic,
		Thumbnails *thumbnails, as::Presenter *assetPresenter, as::AssetManager *assetManager,
		NodeReferenceControls *referenceControls, manipulators::EditorManipulators *manipulators,
		ViewportManager *viewportManager, cs::Manager *csManager, QMainWindow *mainWindow,
		WorldControls *worldControls, sh::ShortcutManager *shortcutManager, AsyncEngineFileLoader *fileLoader,
		core::FileCacher *fileCacher, nodes::NodeIconProvider *iconProvider, PreviewManager *previewManager,
		NodeControls *nodeControls, QObject *parent);
	~Presenter() override;

	void init();
	// After the first frame: the tools may reach the loaded engine.
	void postInit();
	// Back to the default tool (the window layout was reset).
	void resetMode();
	void shutdown();

	// 0 is the default (selection) tool.
	int mode() const { return mode_; }
	void setMode(int mode);

	enum State
	{
		STATE_CREATED,
		STATE_INITIALIZED,
		STATE_POST_INITIALIZED,
		STATE_SHUT_DOWN,
	};
	State state() const { return state_; }

signals:
	void modeChanged(int mode);

private:
	manipulators::EditorManipulators *manipulators_;
	QMainWindow *main_window_;
	int mode_ = 0;
	State state_ = STATE_CREATED;
};

} // namespace tools

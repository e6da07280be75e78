#pragma once

#include <cstdint>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

#include <zedaraveri/viewport/LightMeter.h>
// Complete: the last hovered viewport is handed out through a QPointer.
#include <zedaraveri/viewport/ViewportWindowScene.h>

class EditorLogic;
class IViewportManagerSettings;
class NodeControls;
class QDockWidget;
class QMainWindow;
class QMenu;

namespace Orvanta
{
class RenderScene;
}
namespace nodes
{
class NodeIconProvider;
}
namespace sh
{
class ShortcutManager;
}

// The editor's scene viewports. Each scene is a ViewportWindowScene with a unique name, shown in a
// dock window of the main window (when there is one). Scenes are kept in creation order; hidden ones
// stay alive with their cameras. The scene names and which are hidden are saved as the layout, each
// camera as that viewport's state, both through the settings. GUI thread only.
class ViewportManager : public QObject
{
	Q_OBJECT

public:
	// The settings are owned from here on.
	ViewportManager(IViewportManagerSettings *settings, QMainWindow *mainWindow, QObject *parent = nullptr);
	~ViewportManager() override;

	// The manager createViewportManager made; null before and after.
	static ViewportManager *instance();

	// Opens the scenes of the saved layout (one default scene when it holds none) and follows the
	// editor's selection. Once.
	void init();
	// Restores the cameras (from the world's own camera or the saved viewport states) and draws.
	void postInit();
	// Saves layout and cameras, then closes every scene; the manager draws nothing afterwards.
	void shutdown();

	// Shows the named scene; an unknown name gets a new scene only when create is set. An empty name
	// with create makes a new scene with a fresh name. Returns the scene, or null.
	ViewportWindowScene *showScene(const QString &name, bool create);
	// Shows the scene hidden last; with no hidden scene and no scene at all, makes a new one.
	void showLastHiddenScene();
	// Hides the scene shown last (nothing when none is visible).
	void hideLastScene();
	// Saves the scene's camera and destroys it (viewportAboutToBeDestroyed first).
	void closeScene(const QString &name);

	// A viewport's context menu: "Create" (filled through fillNodeCreationMenu), "Delete" and, with a
	// scene, "Debug View", which switches the scene's render debug mode.
	void fillContextMenu(QMenu *menu, ViewportWindowScene *scene = nullptr);

	QStringList getSceneNames() const;
	// Every scene in creation order, or only the visible ones.
	QVector<ViewportWindowScene *> getScenes(bool onlyVisible) const;
	ViewportWindowScene *getScene(const QString &name) const;
	ViewportWindowScene *getLastHoveredViewport() const { return last_hovered_; }
	// The scene a tool means by "the viewport": the one the mouse was over last, else the first
	// visible one, else the first; null without scenes.
	ViewportWindowScene *getCurrentScene() const;

	// Renders every visible scene now, the scene read again first when the world changed since, so
	// that the nodes' drawing statistics stand for the engine's current frame. Paused scenes draw
	// nothing.
	void renderAllNow();

	// Nested: each pause needs its start before drawing resumes.
	void pauseAllViewports();
	void startAllViewports();
	bool isPaused() const { return pause_count_ > 0; }

	// Shows the scene on its own over the whole screen, until resetFullscreenScene.
	void setFullscreenScene(const QString &name);
	QString getFullscreenScene() const;
	// A scene shown full screen goes back to its place in the layout.
	void resetFullscreenScene();

	bool isRectangleEnabled() const { return rectangle_enabled_; }
	LightMeter *getLightMeter() { return &light_meter_; }
	Orvanta::RenderScene *getRenderScene() const { return render_scene_.get(); }
	IViewportManagerSettings *getSettings() const { return settings_.get(); }

public slots:
	void postUpdate();
	void editorClear();
	void nodeAdded(int id);
	void nodeRemoved(int id);
	void nodeUpdated(int id);
	void worldInit();
	void worldShutdown();
	void enableRectangle(bool enabled);
	// Gives keyboard input to that viewport only; null to none.
	void setInputActive(ViewportWindowScene *scene);

signals:
	void viewportCreated(const QString &name);
	void viewportAboutToBeDestroyed(const QString &name);
	void lastHoveredChanged(ViewportWindowScene *lastHovered);
	void viewportSelectionActivated();
	void toggleSkinnedMeshWorldVisualizer();
	void fillNodeCreationMenu(QMenu *menu);

private:
	struct Entry;
	static void destroyScene(const Entry &entry);

	ViewportWindowScene *createScene(const QString &name);
	QString freshName() const;
	Entry *find(const QString &name) const;
	void setVisible(Entry &entry, bool visible);
	void sceneChanged();
	void selectionChanged();
	void saveLayout();
	void saveCamera(const Entry &entry);
	bool restoreCamera(ViewportWindowScene *scene);
	void applyOptions(ViewportWindowScene *scene);

	std::unique_ptr<IViewportManagerSettings> settings_;
	QPointer<QMainWindow> main_window_;
	std::unique_ptr<Orvanta::RenderScene> render_scene_;
	std::vector<std::unique_ptr<Entry>> entries_;
	// Names, most recent last.
	QStringList shown_order_;
	QStringList hidden_order_;
	QPointer<ViewportWindowScene> last_hovered_;
	QString fullscreen_;
	int pause_count_ = 0;
	bool rectangle_enabled_ = true;
	bool initialized_ = false;
	bool shut_down_ = false;
	bool scene_dirty_ = true;
	int bake_revision_ = 0;
	long long helpers_revision_ = 0;
	uint64_t video_memory_clears_ = 0;
	LightMeter light_meter_;
};

// Makes the process's viewport manager (the previous one, if any, is destroyed first). The other
// services are optional: the stand-in keeps nothing of them.
ViewportManager *createViewportManager(IViewportManagerSettings *settings, sh::ShortcutManager *shortcuts = nullptr,
	QMainWindow *mainWindow = nullptr, NodeControls *nodeControls = nullptr, EditorLogic *logic = nullptr,
	nodes::NodeIconProvider *iconProvider = nullptr, QObject *parent = nullptr);
// Destroys the manager createViewportManager made; nothing when there is none.
void destroyViewportManager();

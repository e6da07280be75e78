#pragma once

#include <QObject>
#include <QPointer>

class EditorLogic;
class QMainWindow;
class QWidget;
class ViewportWindowScene;

namespace as { class AssetManager; }

// The tracker: animation tracks played in the editor's viewport. Until the tool itself exists its
// window only says so; the window manager does not take it here, the editor registers window().
class Tracker : public QObject
{
	Q_OBJECT

public:
	explicit Tracker(QMainWindow *mainWindow);
	// Deletes the window if shutdown() did not run.
	~Tracker() override;

	void init(as::AssetManager *assetManager, EditorLogic *logic);
	// Lets go of the window, the engine and the viewport; called before the tracker is deleted.
	void shutdown();

	void setTrackUpdateEnabled(bool enabled);
	bool isTrackUpdateEnabled() const { return track_update_enabled_; }

	void showWindow();
	void hideWindow();
	bool isWindowVisible() const;
	// The tracker's window; null after shutdown().
	QWidget *window() const { return window_; }

	// The viewport the tracks play in; null for none.
	void setViewport(ViewportWindowScene *viewport);
	ViewportWindowScene *viewport() const { return viewport_; }

signals:
	void manipulatorPressed();
	void manipulatorReleased();

private:
	QPointer<QWidget> window_;
	ViewportWindowScene *viewport_ = nullptr;
	bool track_update_enabled_ = true;
};

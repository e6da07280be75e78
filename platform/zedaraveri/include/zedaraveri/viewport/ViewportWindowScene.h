#pragma once

#include <Orvanta/Camera.h>
#include <Orvanta/Player.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/RenderStats.h>
#include <Orvanta/Renderer.h>

#include <QImage>
#include <QPoint>
#include <QWidget>

#include <memory>
#include <utility>

namespace manipulators
{
class Gizmo;
class TransformDrag;
}

namespace Orvanta
{
class Gui;
class RenderScene;
}

// One editor viewport: shows the loaded world drawn by the engine's CPU renderer from its own
// camera. Rendering happens on request (a change of camera, size, world or selection), coalesced to
// one render per event-loop turn, never inside paintEvent, which only shows the last image.
// Mouse: right drag turns (fly), Alt + left drag orbits, middle drag pans, wheel moves forward, a
// left click picks the node under the cursor and selects it (nothing under it clears the selection).
// A right click without a drag asks for the context menu. The selected world nodes carry the
// handles of the editor manipulators' mode; a left drag on one moves, turns or scales them as one
// undo step, and Escape during the drag puts them back. Keys while it has focus follow the shortcut
// presets (ViewportControls): the move keys move the camera (while the look button is held, when the
// preset binds one), the focus keys frame the selection or the whole world, the manipulator keys
// switch the mode; Delete removes the selected nodes.
class ViewportWindowScene : public QWidget
{
	Q_OBJECT

public:
	// scene is shared with the other viewports and outlives this one.
	ViewportWindowScene(const QString &name, Orvanta::RenderScene *scene, QWidget *parent = nullptr);
	~ViewportWindowScene() override;

	const QString &getName() const { return name_; }

	Orvanta::Camera &getCamera() { return camera_; }
	const Orvanta::Camera &getCamera() const { return camera_; }
	void setCamera(const Orvanta::Camera &camera);
	// A player that stands where this viewport's camera is, for renders of "this view".
	const Orvanta::Ptr<Orvanta::Player> &getPlayer() const { return player_; }
	// The same player, as the tools that steer the view get it: one moved by such a tool takes the
	// camera along at followInternalPlayer().
	const Orvanta::Ptr<Orvanta::Player> &getInternalPlayer() const { return player_; }
	// Takes the camera to the player when a tool moved the player away from it; false when it had not.
	bool followInternalPlayer();
	// The viewport's engine widget tree, as large as the viewport, for tools that put widgets over the
	// view. Made on first use. A left press a widget there takes goes to it, with its moves and release.
	const Orvanta::Ptr<Orvanta::Gui> &getGui();
	// Puts the camera where it sees every item of the scene (a default view without items).
	void frameAll();
	// Keeps the view's direction and moves the camera back until it sees the selected nodes whole;
	// false (nothing moves) without a selected node in the world.
	bool frameSelection();

	// The size of the picture the scene is rendered at.
	int getSceneWidth() const { return width(); }
	int getSceneHeight() const { return height(); }

	// The last rendered picture and how long its render took (microseconds).
	const QImage &getImage() const { return image_; }
	long long getLastRenderTime() const { return last_render_us_; }
	int getRenderCount() const { return render_count_; }
	// The last picture while it is the world alone as it stands, what a render of the world from this
	// camera at this size gives: drawn since the last request for a render and not paused since, with
	// every material prepared and no debug colours, selection highlight or tools' helpers. Else null.
	QImage getWorldImage() const { return world_image_ ? image_ : QImage(); }
	bool isRenderPending() const { return render_pending_; }

	// Asks for a render at the next event-loop turn; several requests give one render.
	void requestRender();
	// Renders now (when not paused); the request pending, if any, is dropped. What the render drew
	// goes into the drawn nodes' statistics, with the engine's current frame.
	void renderNow();
	void setPaused(bool paused);
	bool isPaused() const { return paused_; }

	// Where a node put "in front of the camera" goes: the surface under the view's centre when it is
	// near, else a point a few metres ahead.
	Orvanta::Math::dvec3 getPointInFront() const;

	// The node id under pixel (x, y) of the widget; -1 for none.
	int pickNode(int x, int y) const;
	// Selects the node under the pixel as the editor's selection (clears it when none).
	void selectAt(int x, int y);

	void setRectangleEnabled(bool enabled) { rectangle_enabled_ = enabled; }
	bool isRectangleEnabled() const { return rectangle_enabled_; }
	void setInputActive(bool active) { input_active_ = active; }
	bool isInputActive() const { return input_active_; }

	// The speed the camera moves at before the speed-up and speed-down controls scale it.
	void setCameraSpeed(float units_per_second) { camera_speed_ = units_per_second; }
	// Sets the camera speed from the size of the scene's items (nothing without items).
	void fitCameraSpeed();
	// Units per second with the user's speed-ups and speed-downs.
	double getCameraSpeed() const { return camera_speed_ * speed_factor_; }

	// The editor manipulators' mode (move without them) and the handles for the selection; false
	// when no world node is selected.
	int getManipulatorMode() const;
	bool getSelectionGizmo(manipulators::Gizmo *gizmo) const;
	// Whether a handle is being dragged now.
	bool isManipulating() const;
	void setInvertMouseY(bool invert) { invert_mouse_y_ = invert; }

	// Render debug modes: 0 the normal picture; 20 the light meter (the light each surface sends,
	// against getLightMeterMaxIntensity), 36 and 37 the albedo texels per world unit against two
	// references (Orvanta::Renderer's DEBUG_MODE_ values). Other modes draw the normal picture and
	// only inform the overlays.
	int getRenderDebugMode() const { return render_debug_mode_; }
	void setRenderDebugMode(int mode);
	std::pair<float, float> getLightMeterMaxIntensityRange() const { return {0.0f, 100000.0f}; }
	float getLightMeterMaxIntensity() const { return light_meter_max_; }

public slots:
	void setLightMeterMaxIntensity(float value);

signals:
	void rendered();
	void hovered(ViewportWindowScene *scene);
	// A click in the viewport changed the editor's selection.
	void selectionActivated();
	void renderDebugModeChanged(int mode);
	void lightMeterMaxIntensityChanged(float value);
	void cameraChanged();
	// A right click without a drag: the manager shows the viewport's menu there.
	void contextMenuRequested(const QPoint &pos);

protected:
	void paintEvent(QPaintEvent *event) override;
	void resizeEvent(QResizeEvent *event) override;
	void enterEvent(QEvent *event) override;
	void mousePressEvent(QMouseEvent *event) override;
	void mouseMoveEvent(QMouseEvent *event) override;
	void mouseReleaseEvent(QMouseEvent *event) override;
	void wheelEvent(QWheelEvent *event) override;
	void keyPressEvent(QKeyEvent *event) override;
	void hideEvent(QHideEvent *event) override;

private:
	void cameraMoved();
	// Ends a press that the view's widget tree took.
	void releaseGui(const QPoint &pos);
	// Ends a drag of a handle: kept as one undo step, or put back.
	void endManipulation(bool keep);
	void setManipulatorMode(int mode);

	QString name_;
	Orvanta::RenderScene *scene_;
	Orvanta::Camera camera_;
	Orvanta::Ptr<Orvanta::Player> player_;
	Orvanta::Ptr<Orvanta::Gui> gui_;
	Orvanta::Image frame_;
	// Kept between renders for its memory.
	Orvanta::RenderStats stats_;
	QImage image_;
	bool render_pending_ = false;
	bool world_image_ = false;
	bool paused_ = false;
	long long last_render_us_ = 0;
	int render_count_ = 0;

	QPoint press_pos_;
	QPoint last_pos_;
	Qt::MouseButton drag_button_ = Qt::NoButton;
	bool dragged_ = false;
	bool orbit_ = false;
	Orvanta::Math::dvec3 orbit_pivot_;

	// A press went to the view's widget tree; its moves and release go there too.
	bool gui_pressed_ = false;
	bool rectangle_enabled_ = true;
	bool input_active_ = true;
	float camera_speed_ = 10.0f;
	double speed_factor_ = 1.0;
	std::unique_ptr<manipulators::TransformDrag> drag_;
	bool invert_mouse_y_ = false;
	int render_debug_mode_ = 0;
	float light_meter_max_ = 1000.0f;
};

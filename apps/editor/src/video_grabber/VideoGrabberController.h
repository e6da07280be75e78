#pragma once

#include "video_grabber/model/FrameFileNamer.h"
#include "video_grabber/model/TrackScript.h"

#include <Orvanta/Camera.h>
#include <Orvanta/Image.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Texture.h>
#include <Orvanta/Viewport.h>

#include <QFutureWatcher>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

class EditorLogic;
class VideoGrabberState;

// The engine side of the video grabber. One step per editor update: it renders the state's camera
// into an off-screen texture at the output size times the supersampling, reads the texture back,
// saves it as the next numbered frame of the output folder and imports it when that folder lies in
// the data. A single shot primes the renderer's adaptation over 31 renders first; a sequence plays
// the editor script's track at a fixed frame time and saves one frame per step. The window only
// requests a grab through the state; the controller does the rest and always ends idle.
class VideoGrabberController : public QObject
{
	Q_OBJECT

public:
	// Draws the world from a camera into the texture at width x height (hdr: half floats), at once.
	// Unless replaced, the off-screen viewport's whole-world render stands in for it, started on one
	// update and finished on a later one: a 4K render would hold the editor's frame.
	using RenderFunction = std::function<void(const Orvanta::Ptr<Orvanta::Camera> &camera,
		const Orvanta::Ptr<Orvanta::Texture> &texture, int width, int height, int hdr)>;

	explicit VideoGrabberController(VideoGrabberState *state, QObject *parent = nullptr);
	~VideoGrabberController() override;

	// Looks up the track script, makes the render target, sets the default size and folder, loads
	// the settings and starts following the editor's updates.
	void init();
	// Saves the settings and ends the track script.
	void shutdown();

	VideoGrabberState *state() const { return state_; }
	bool isRunning() const { return running_; }
	// A frame is being converted and written on a pool thread; the grab goes on when it is done.
	bool isSaving() const { return !pending_path_.isEmpty(); }
	float getTrackTime() const { return track_time_; }
	float getFrameStep() const { return frame_step_; }
	const FrameFileNamer &getNamer() const { return namer_; }
	const Orvanta::Ptr<Orvanta::Viewport> &getViewport() const { return viewport_; }

	void setRenderFunction(RenderFunction render) { render_ = std::move(render); }

signals:
	void started();
	void stopped();

public slots:
	void process();
	// A single shot of the camera resolved last, at once, without a request.
	void singleFrameGrab();

private:
	enum class Grab
	{
		FAILED,
		// Only the priming renders were scheduled; the frame comes after them.
		PRIMING,
		// The frame's render fills its rows on the viewport's thread; process() saves it once done.
		RENDERING,
		SAVED,
		// The frame is being saved on a pool thread; onFrameSaved() goes on.
		SAVING,
	};

	void start();
	void stop();
	bool loadTrack();
	void prepareFolder();
	Grab grabFrame();
	// False while a started render still fills its rows; else that render, if any, is finished.
	bool renderFinished();
	// Reads the rendered picture back and starts its save.
	Grab saveRendered(const QString &path);
	// False when only the priming renders were scheduled.
	bool render(int width, int height);
	// Starts the render (a replacement render draws at once); renderFinished() ends it.
	void renderOnce(int width, int height, int hdr);
	// Hands the rendered picture to a pool thread, which reads it back, converts it and writes it.
	bool startSave(const QString &path);
	void onFrameSaved();
	void endFrame();
	// Takes in the frame just saved (numbers, import); false when it was not saved.
	bool finishSave();
	// What follows a frame: the next one, or the end of the grab.
	void afterGrab(Grab grab);
	void importFrame(const QString &path, const Orvanta::OGUID &existing);
	// Calls function on the next n + 1 updates instead of process(); an abort (the state going
	// idle) cuts it short.
	void runForUpdates(int n, std::function<void()> function);
	void followUpdates();
	void failStart(const QString &text);
	// The script forgets its track; the times go back to none.
	void resetTrack();

	VideoGrabberState *state_ = nullptr;
	Orvanta::Ptr<Orvanta::Texture> texture_;
	Orvanta::Ptr<Orvanta::Viewport> viewport_;
	RenderFunction render_;
	bool running_ = false;
	FrameFileNamer namer_;
	TrackScript script_;
	bool warmed_up_ = false;
	bool primed_ = false;
	float track_time_ = 0.0f;
	float track_max_time_ = 0.0f;
	float frame_step_ = 0.0f;
	float track_unit_time_ = 1.0f;
	int frame_index_ = 0;
	// The stop sequence ran since the state last became idle (it runs once, not on every update).
	bool idle_handled_ = false;
	bool processing_ = false;
	// The game logic's switch before a sequence turned it on, given back by the stop.
	bool restore_game_ = false;
	bool game_was_enabled_ = true;
	EditorLogic *logic_ = nullptr;
	QMetaObject::Connection update_connection_;
	QMetaObject::Connection steps_connection_;
	QFutureWatcher<bool> save_watcher_;
	// The frame whose render is on its way, saved when the render is done.
	QString frame_path_;
	// The frame being saved, and the asset its file was before.
	QString pending_path_;
	Orvanta::OGUID pending_existing_;
	// The pool thread is done with the frame; the GUI side of it has still to run.
	bool save_ended_ = false;
};

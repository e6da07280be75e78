#pragma once

#include <QObject>

class VideoGrabberState;

// Records frames of the viewport into a video, driven by the state its form edits.
class VideoGrabberController : public QObject
{
	Q_OBJECT

public:
	explicit VideoGrabberController(VideoGrabberState *state);
	~VideoGrabberController() override;

	void init();
	// Saves the grabber's settings; called before the controller and then the state are deleted.
	void shutdown();

	VideoGrabberState *state() const { return state_; }

signals:
	void started();
	void stopped();

private:
	VideoGrabberState *state_ = nullptr;
};

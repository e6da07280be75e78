#pragma once

#include <QWidget>

class VideoGrabberState;
class ViewportManager;

namespace as { class AssetManager; }

// The video grabber's panel: edits the shared state and starts or stops a recording.
class VideoGrabberForm : public QWidget
{
	Q_OBJECT

public:
	VideoGrabberForm(VideoGrabberState *state, as::AssetManager *assetManager, ViewportManager *viewportManager,
		QWidget *parent);
	~VideoGrabberForm() override;

	// Wires the panel; called once the window manager holds it.
	void init();

private:
	VideoGrabberState *state_ = nullptr;
};

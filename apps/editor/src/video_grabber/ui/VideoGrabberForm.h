#pragma once

#include "video_grabber/VideoGrabberState.h"

#include <Orvanta/OGUID.h>

#include <QBasicTimer>
#include <QString>
#include <QWidget>

class ViewportManager;
class VideoGrabberProgress;

namespace as
{
class AssetManager;
}
namespace Ui
{
class VideoGrabberForm;
}
namespace widgets
{
class BuildOnShow;
}

// The "Video Grabber" tool window. It works only on the shared state: the user's edits go to the
// state's slots, the state's signals update the widgets, and Grab sets the state to requested; the
// controller does the grabbing. A sequence grab is followed by a progress dialog that can abort it.
class VideoGrabberForm : public QWidget
{
	Q_OBJECT

public:
	// The asset manager names the track; the viewport manager gives the scene size for the
	// resolution reset. Either may be null.
	VideoGrabberForm(VideoGrabberState *state, as::AssetManager *assetManager, ViewportManager *viewportManager,
		QWidget *parent);
	~VideoGrabberForm() override;

	// Wires the window to the state and fills it from there; once, after the window manager holds it.
	// The widgets are built, wired and filled when the window first shows: only they request a grab.
	void init();

public slots:
	void onChangeMode(VideoGrabberState::Mode mode);
	void onChangeFps(float fps);
	void onChangeTrack(Orvanta::OGUID guid);
	void onChangeWarmup(int frames);
	void onChangeWidth(int width);
	void onChangeHeight(int height);
	void onChangeAntialiasing(VideoGrabberState::AA aa);
	void onChangeSavePath(QString path);
	void onChangeFormat(VideoGrabberState::Format format);
	void onChangeHdrColor(bool hdr);
	void onChangeAlphaMask(bool on);
	void onChangeState(VideoGrabberState::State state);
	void onGrabPressed();
	void onAntialiasingChanged(int index);
	void onFormatChanged(int index);
	void onAlphaMaskChanged(int checkState);
	void onModeChanged();
	void on_track_b_clicked();
	void on_save_path_b_clicked();
	void on_resolution_reset_b_clicked();
	// Keeps the chosen camera at the top while it still exists; otherwise the editor camera is taken.
	void updateAvailableCameras();

protected:
	void timerEvent(QTimerEvent *event) override;

private:
	void wire();
	void connectStateToWidgets();
	void connectWidgetsToState();
	void fillFromState();
	void onSavePathEdited(const QString &text);
	// Asks before a grab whose render may be too large for the driver; false when the user declines.
	bool confirmResolution();
	void showSaved();

	VideoGrabberState *state_;
	as::AssetManager *asset_manager_;
	ViewportManager *viewport_manager_;
	Ui::VideoGrabberForm *ui_;
	VideoGrabberProgress *progress_ = nullptr;
	widgets::BuildOnShow *lazy_ = nullptr;
	QBasicTimer status_timer_;
};

#pragma once

#include <QWidget>

class VideoGrabberState;

namespace Ui
{
class VideoGrabberProgress;
}

// Follows a running sequence grab frame by frame and lets the user abort it. Application-modal,
// so the world cannot be edited under the grab; shows itself on creation.
class VideoGrabberProgress : public QWidget
{
	Q_OBJECT

public:
	VideoGrabberProgress(VideoGrabberState *state, QWidget *parent);
	~VideoGrabberProgress() override;

public slots:
	void onProgressChanged();
	// Going idle stops the grab, and the form closes this dialog on that.
	void on_abort_b_clicked();

private:
	Ui::VideoGrabberProgress *ui_;
	VideoGrabberState *state_;
};

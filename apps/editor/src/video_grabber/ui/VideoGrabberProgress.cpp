#include "video_grabber/ui/VideoGrabberProgress.h"

#include "ui_VideoGrabberProgress.h"
#include "video_grabber/VideoGrabberState.h"

VideoGrabberProgress::VideoGrabberProgress(VideoGrabberState *state, QWidget *parent)
	: QWidget(parent)
	, ui_(new Ui::VideoGrabberProgress)
	, state_(state)
{
	ui_->setupUi(this);
	setWindowTitle(tr("Grabbing..."));
	setWindowModality(Qt::ApplicationModal);
	setFixedSize(size());
	setWindowFlags(windowFlags() | Qt::Tool);
	show();
	activateWindow();

	ui_->progress_pb->setRange(0, state_->getNumFrames());
	connect(state_, &VideoGrabberState::currentFrameChanged, this, &VideoGrabberProgress::onProgressChanged);
}

VideoGrabberProgress::~VideoGrabberProgress()
{
	delete ui_;
}

void VideoGrabberProgress::onProgressChanged()
{
	const int frame = state_->getCurrentFrame();
	ui_->info_l->setText(tr("%1 / %2 frames").arg(frame).arg(ui_->progress_pb->maximum()));
	ui_->progress_pb->setValue(frame);
}

void VideoGrabberProgress::on_abort_b_clicked()
{
	state_->setState(VideoGrabberState::STATE_IDLE);
}

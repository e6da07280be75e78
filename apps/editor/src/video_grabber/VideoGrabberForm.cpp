#include "video_grabber/VideoGrabberForm.h"

#include "tools/placeholder/ToolPlaceholder.h"

#include <Orvanta/Trace.h>

VideoGrabberForm::VideoGrabberForm(VideoGrabberState *state, as::AssetManager *assetManager,
	ViewportManager *viewportManager, QWidget *parent)
	: QWidget(parent)
	, state_(state)
{
	Q_UNUSED(assetManager);
	Q_UNUSED(viewportManager);
	fillToolPlaceholder(this, QStringLiteral("VideoGrabberForm"), tr("Video Grabber"));
	Orvanta::Trace::record("created VideoGrabberForm");
}

VideoGrabberForm::~VideoGrabberForm()
{
	Orvanta::Trace::record("destroyed VideoGrabberForm");
}

void VideoGrabberForm::init()
{
	Orvanta::Trace::record("init VideoGrabberForm");
}

#include "video_grabber/VideoGrabberController.h"

#include <Orvanta/Trace.h>

VideoGrabberController::VideoGrabberController(VideoGrabberState *state)
	: state_(state)
{
	Orvanta::Trace::record("created VideoGrabberController");
}

VideoGrabberController::~VideoGrabberController()
{
	Orvanta::Trace::record("destroyed VideoGrabberController");
}

void VideoGrabberController::init()
{
	Orvanta::Trace::record("init VideoGrabberController");
}

void VideoGrabberController::shutdown()
{
	Orvanta::Trace::record("shutdown VideoGrabberController");
}

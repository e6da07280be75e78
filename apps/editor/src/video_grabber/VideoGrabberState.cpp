#include "video_grabber/VideoGrabberState.h"

#include <Orvanta/Trace.h>

VideoGrabberState::~VideoGrabberState()
{
	recordLifecycle(false);
}

void VideoGrabberState::recordLifecycle(bool created)
{
	Orvanta::Trace::record(created ? "created VideoGrabberState" : "destroyed VideoGrabberState");
}

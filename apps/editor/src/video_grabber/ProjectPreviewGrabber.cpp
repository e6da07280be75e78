#include "video_grabber/ProjectPreviewGrabber.h"

#include <Orvanta/Trace.h>

ProjectPreviewGrabber::ProjectPreviewGrabber(OrvantaEditor::Presenter *presenter)
{
	Q_UNUSED(presenter);
	Orvanta::Trace::record("created ProjectPreviewGrabber");
}

ProjectPreviewGrabber::~ProjectPreviewGrabber()
{
	Orvanta::Trace::record("destroyed ProjectPreviewGrabber");
}

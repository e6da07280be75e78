#include "video_grabber/ProjectPreviewGrabber.h"
#include "video_grabber/VideoGrabberController.h"
#include "video_grabber/VideoGrabberForm.h"
#include "video_grabber/VideoGrabberState.h"

#include <Orvanta/Trace.h>

#include "TraceRecording.h"

#include <QMainWindow>

#include <gtest/gtest.h>

namespace
{

TEST(VideoGrabber, StateStartsWithTheEditorCamera)
{
	VideoGrabberState state(nullptr);
	EXPECT_TRUE(state.outputFolder.isEmpty());
	EXPECT_TRUE(state.fileName.isEmpty());
	EXPECT_FLOAT_EQ(state.frameRate, 30.0f);
	EXPECT_EQ(state.cameraName, QStringLiteral("Editor Camera"));
	EXPECT_EQ(state.width, 0);
	EXPECT_EQ(state.height, 0);
	EXPECT_FLOAT_EQ(state.duration, 0.0f);
}

// The editor builds and ends these in this order; each step leaves its line.
TEST(VideoGrabber, PartsRecordTheirLivesInTheEditorsOrder)
{
	QMainWindow mainWindow;
	Orvanta::Trace::setEnabled(true);
	takeTrace();
	auto *state = new VideoGrabberState(&mainWindow);
	auto *controller = new VideoGrabberController(state);
	controller->init();
	auto *form = new VideoGrabberForm(state, nullptr, nullptr, &mainWindow);
	form->init();
	EXPECT_FALSE(form->isVisible());
	EXPECT_EQ(controller->state(), state);
	auto *preview = new ProjectPreviewGrabber(nullptr);
	delete form;
	controller->shutdown();
	delete controller;
	delete state;
	delete preview;
	EXPECT_EQ(takeTrace(),
		(std::vector<std::string>{"created VideoGrabberState", "created VideoGrabberController",
			"init VideoGrabberController", "created VideoGrabberForm", "init VideoGrabberForm",
			"created ProjectPreviewGrabber", "destroyed VideoGrabberForm", "shutdown VideoGrabberController",
			"destroyed VideoGrabberController", "destroyed VideoGrabberState", "destroyed ProjectPreviewGrabber"}));
	Orvanta::Trace::setEnabled(false);
}

} // namespace

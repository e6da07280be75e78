#include "video_grabber/ProjectPreviewGrabber.h"
#include "video_grabber/VideoGrabberController.h"
#include "video_grabber/ui/VideoGrabberForm.h"
#include "video_grabber/VideoGrabberState.h"

#include <Orvanta/Trace.h>

#include "TraceRecording.h"

#include <QMainWindow>

#include <gtest/gtest.h>

namespace
{

TEST(VideoGrabber, StateStartsIdleWithTheEditorCameraAndNoPlayer)
{
	VideoGrabberState state(nullptr);
	EXPECT_EQ(state.getMode(), VideoGrabberState::MODE_SINGLE);
	EXPECT_EQ(state.getState(), VideoGrabberState::STATE_IDLE);
	EXPECT_FALSE(state.isEnabled());
	EXPECT_TRUE(state.getTrackGUID().isEmpty());
	EXPECT_FLOAT_EQ(state.getFps(), 30.0f);
	EXPECT_EQ(state.getWarmupFrames(), 0);
	EXPECT_EQ(state.getWidth(), 0);
	EXPECT_EQ(state.getHeight(), 0);
	EXPECT_EQ(state.getAntialiasing(), VideoGrabberState::AA_NONE);
	EXPECT_TRUE(state.getSavePath().isEmpty());
	EXPECT_TRUE(state.getImagePath().isEmpty());
	EXPECT_EQ(state.getFormat(), VideoGrabberState::FORMAT_TGA);
	EXPECT_FALSE(state.isHdrColor());
	EXPECT_FALSE(state.isAlphaMask());
	EXPECT_EQ(state.getCurrentFrame(), 0);
	EXPECT_EQ(state.getNumFrames(), 0);
	EXPECT_EQ(state.getCameraName(), QStringLiteral("Editor Camera"));
	EXPECT_FALSE(state.getPlayer()) << "the camera is resolved when a grab is asked for";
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

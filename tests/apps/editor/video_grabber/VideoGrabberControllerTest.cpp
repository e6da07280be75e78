#include "ControllerFixture.h"

#include "LogLines.h"

#include <zedaraveri/Dialogs.h>

#include <Orvanta/Game.h>
#include <Orvanta/Image.h>
#include <Orvanta/Render.h>
#include <Orvanta/Renderer.h>
#include <Orvanta/Viewport.h>

#include <QCoreApplication>
#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <climits>

namespace
{

using State = VideoGrabberState::State;

std::vector<int> statesOf(const QSignalSpy &spy)
{
	std::vector<int> states;
	for (const QList<QVariant> &args : spy)
		states.push_back(args.at(0).toInt());
	return states;
}

// A TGA frame's size, read as the engine reads it; empty when it cannot be read.
QSize frameSize(const QString &path)
{
	Orvanta::Image image;
	if (!image.load(path.toUtf8().constData()))
		return QSize();
	return QSize(image.getWidth(), image.getHeight());
}

// The warning boxes a grab shows, answered at once.
class Warnings
{
public:
	Warnings()
		: override_([this] {
			Dialogs::Functions functions;
			functions.message = [this](const Dialogs::Message &message) {
				texts << message.text;
				return int(QMessageBox::Ok);
			};
			return functions;
		}())
	{}
	QStringList texts;

private:
	Dialogs::Override override_;
};

TEST_F(ControllerFixture, SingleShotPrimesThirtyOneRendersAndSavesOnTheThirtyFourthUpdate)
{
	makeController();
	state->setWidth(64);
	state->setHeight(36);
	const float exposure = Orvanta::Render::getExposureAdaptation();
	const float whiteBalance = Orvanta::Render::getWhiteBalanceAdaptationTime();
	QSignalSpy states(state.get(), &VideoGrabberState::stateChanged);
	QSignalSpy started(controller.get(), &VideoGrabberController::started);
	state->setState(VideoGrabberState::STATE_REQUESTED);

	update();
	EXPECT_EQ(state->getState(), VideoGrabberState::STATE_GRABBING);
	EXPECT_EQ(started.count(), 1);
	EXPECT_TRUE(renders.empty());

	update();
	ASSERT_EQ(renders.size(), 1u);
	EXPECT_EQ(renders[0].skip_flags & 16, 16) << "the first render leaves out the history passes";
	EXPECT_EQ(controller->getViewport()->getSkipFlags() & 16, 0);

	update(31);
	ASSERT_EQ(renders.size(), 32u);
	for (size_t i = 1; i < renders.size(); ++i)
	{
		EXPECT_EQ(renders[i].exposure, 0.0f) << i;
		EXPECT_EQ(renders[i].white_balance, 0.0f) << i;
		EXPECT_EQ(renders[i].skip_flags & 16, 0) << i;
	}
	EXPECT_EQ(Orvanta::Render::getExposureAdaptation(), exposure);
	EXPECT_EQ(Orvanta::Render::getWhiteBalanceAdaptationTime(), whiteBalance);
	EXPECT_FALSE(QFile::exists(framesFolder() + "/frame_0.tga"));
	EXPECT_EQ(state->getState(), VideoGrabberState::STATE_GRABBING);

	update();
	EXPECT_EQ(renders.size(), 32u) << "the last priming render is the one saved";
	EXPECT_TRUE(QFile::exists(framesFolder() + "/frame_0.tga"));
	EXPECT_EQ(statesOf(states), (std::vector<int>{2, 3, 4, 0}));
	EXPECT_EQ(state->getImagePath(), QStringLiteral("frame_0.tga"));
	// The import reads the frame back on the asset manager's worker.
	const QDeadlineTimer deadline(60000);
	while (assets->asset(framesFolder() + "/frame_0.tga").isNull() && !deadline.hasExpired())
		QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
	EXPECT_FALSE(assets->asset(framesFolder() + "/frame_0.tga").guid().isEmpty()) << "frames in the data are imported";
	EXPECT_EQ(controller->getNamer().getNumber(), 1);
}

struct SequenceCase
{
	float fps;
	float unit_time;
	float max_time;
	// Frames grabbed, at 0, step, 2 step, ... (step = 1 / fps / unit_time).
	int frames;
	int num_frames;
	// Through the viewport, whose renders end on later updates, instead of the stand-in.
	bool viewport = false;
};

class SequenceTest : public ControllerFixture, public ::testing::WithParamInterface<SequenceCase>
{};

// 0.4 is not exact in binary: the count, taken in single precision as the grabber always did,
// says 4 while the track's end lets 3 frames through.
TEST_P(SequenceTest, GrabsAFrameAtEachStepUpToTheTracksEnd)
{
	const SequenceCase &c = GetParam();
	makeController();
	state->setWidth(16);
	state->setHeight(9);
	state->setMode(VideoGrabberState::MODE_SEQUENCE);
	state->setFps(c.fps);
	state->setTrackGUID(addTrackAsset());
	track.max_time = c.max_time;
	track.unit_time = c.unit_time;
	if (c.viewport)
		useViewportRenders();
	QSignalSpy stopped(controller.get(), &VideoGrabberController::stopped);
	update(); // the first update after init stops once: the editor starts idle
	stopped.clear();
	track.set_times.clear();

	state->setState(VideoGrabberState::STATE_REQUESTED);
	update();
	EXPECT_EQ(state->getNumFrames(), c.num_frames);
	EXPECT_TRUE(track.loaded_path.startsWith("guid://")) << qPrintable(track.loaded_path);
	EXPECT_FLOAT_EQ(Orvanta::Game::getIFps(), 1.0f / c.fps);
	if (c.viewport)
		ASSERT_TRUE(updateUntilIdleWithRenders());
	else
		ASSERT_GT(updateUntilIdle(), 0);

	// Each frame's time, then the stop's return to the start: updates that wait for a render or a
	// save set nothing.
	std::vector<float> expected;
	for (int i = 0; i < c.frames; ++i)
		expected.push_back(float(i) * (1.0f / c.fps) / c.unit_time);
	expected.push_back(0.0f);
	ASSERT_EQ(track.set_times.size(), expected.size());
	for (size_t i = 0; i < expected.size(); ++i)
		EXPECT_NEAR(track.set_times[i], expected[i], 1e-4f) << i;
	const size_t rendered = c.viewport ? size_t(controller->getViewport()->getNumRenders()) : renders.size();
	EXPECT_EQ(rendered, size_t(c.frames)) << "a sequence does not prime";
	for (int i = 0; i < c.frames; ++i)
	{
		const QString frame = QString("%1/frame_%2.tga").arg(framesFolder()).arg(i);
		EXPECT_TRUE(QFile::exists(frame)) << i;
		// The empty world's frames are the background alone, at the output size.
		if (c.viewport)
			EXPECT_EQ(frameSize(frame), QSize(16, 9)) << i;
	}
	EXPECT_FALSE(QFile::exists(QString("%1/frame_%2.tga").arg(framesFolder()).arg(c.frames)));
	EXPECT_EQ(stopped.count(), 1);
	EXPECT_EQ(Orvanta::Game::getIFps(), -1.0f);
}

INSTANTIATE_TEST_SUITE_P(Steps, SequenceTest,
	::testing::Values(SequenceCase{2.0f, 1.0f, 1.0f, 3, 3}, SequenceCase{2.5f, 1.0f, 1.0f, 3, 4},
		SequenceCase{2.0f, 1.0f, 0.0f, 1, 1},
		// 1 s of a 30 fps track at 2 fps: 15 of its frames a step.
		SequenceCase{2.0f, 1.0f / 30.0f, 30.0f, 3, 3},
		// 1 s of a 25 fps track at 12 fps: 25/12 of its frames a step, whose 12th lands a hair past 25.
		SequenceCase{12.0f, 1.0f / 25.0f, 25.0f, 13, 13}, SequenceCase{2.0f, 1.0f, 1.0f, 3, 3, true},
		SequenceCase{12.0f, 1.0f / 25.0f, 25.0f, 13, 13, true}));

TEST_F(ControllerFixture, WarmupStepsTheGameOneFrameMoreThanAskedBeforeTheFirstFrame)
{
	makeController();
	state->setWidth(8);
	state->setHeight(8);
	state->setMode(VideoGrabberState::MODE_SEQUENCE);
	state->setTrackGUID(addTrackAsset());
	state->setWarmupFrames(10);
	Orvanta::Game::setEnabled(false);
	const long long frame = Orvanta::Game::getFrame();
	state->setState(VideoGrabberState::STATE_REQUESTED);
	update(2);
	EXPECT_TRUE(renders.empty());
	update(11);
	EXPECT_EQ(Orvanta::Game::getFrame() - frame, 11);
	EXPECT_TRUE(renders.empty());
	EXPECT_TRUE(Orvanta::Game::isEnabled());
	ASSERT_GT(updateUntilIdle(), 0);
	EXPECT_FALSE(renders.empty());
	EXPECT_FALSE(Orvanta::Game::isEnabled()) << "the game logic's switch is given back";
}

TEST_F(ControllerFixture, IdleRunsTheStopOnceWithoutAStateChange)
{
	makeController();
	QSignalSpy stopped(controller.get(), &VideoGrabberController::stopped);
	QSignalSpy states(state.get(), &VideoGrabberState::stateChanged);
	Orvanta::Game::setIFps(0.25f);
	update();
	EXPECT_EQ(stopped.count(), 1);
	EXPECT_EQ(states.count(), 0);
	EXPECT_EQ(Orvanta::Game::getIFps(), -1.0f);
	const int resets = track.resets;
	Orvanta::Game::setIFps(0.25f);
	update(3);
	EXPECT_EQ(stopped.count(), 1) << "a fixed frame time set elsewhere is left alone while idle";
	EXPECT_EQ(Orvanta::Game::getIFps(), 0.25f);
	EXPECT_EQ(track.resets, resets);
}

TEST_F(ControllerFixture, SupersamplingRendersLargerAndSavesTheOutputSize)
{
	makeController();
	state->setWidth(48);
	state->setHeight(27);
	state->setAntialiasing(VideoGrabberState::AA_4X);
	state->setFormat(VideoGrabberState::FORMAT_PNG);
	state->setState(VideoGrabberState::STATE_REQUESTED);
	ASSERT_GT(updateUntilIdle(), 0);
	ASSERT_FALSE(renders.empty());
	EXPECT_EQ(renders.back().width, 192);
	EXPECT_EQ(renders.back().height, 108);
	const QImage saved(framesFolder() + "/frame_0.png");
	EXPECT_EQ(saved.size(), QSize(48, 27));
	EXPECT_FALSE(saved.hasAlphaChannel()) << "without the mask the alpha is dropped";
}

TEST_F(ControllerFixture, ASupersampledSidePastIntIsHeldAtIntAndAnEmptyRenderFailsTheGrab)
{
	makeController();
	QSignalSpy states(state.get(), &VideoGrabberState::stateChanged);
	state->setWidth(INT_MAX / 2);
	state->setHeight(8);
	state->setAntialiasing(VideoGrabberState::AA_4X);
	render_nothing = true;
	state->setState(VideoGrabberState::STATE_REQUESTED);
	ASSERT_GT(updateUntilIdle(), 0);
	ASSERT_FALSE(renders.empty());
	EXPECT_EQ(renders.back().width, INT_MAX);
	EXPECT_EQ(renders.back().height, 32);
	const std::vector<int> seen = statesOf(states);
	ASSERT_GE(seen.size(), 2u);
	EXPECT_EQ(seen[seen.size() - 2], int(VideoGrabberState::STATE_FAILED));
	EXPECT_EQ(seen.back(), int(VideoGrabberState::STATE_IDLE));
	EXPECT_FALSE(controller->isRunning());
}

// The saved picture is in file order: the stand-in covers the left half, the mask keeps the
// right half transparent.
TEST_F(ControllerFixture, AlphaMaskKeepsTheUncoveredBackgroundTransparent)
{
	makeController();
	state->setWidth(20);
	state->setHeight(10);
	state->setFormat(VideoGrabberState::FORMAT_PNG);
	state->setAlphaMask(true);
	state->setState(VideoGrabberState::STATE_REQUESTED);
	ASSERT_GT(updateUntilIdle(), 0);
	const QImage saved(framesFolder() + "/frame_0.png");
	ASSERT_EQ(saved.size(), QSize(20, 10));
	EXPECT_EQ(qAlpha(saved.pixel(2, 5)), 255);
	EXPECT_EQ(qAlpha(saved.pixel(17, 5)), 0);
}

// The frame is converted and written on a pool thread; the rows still come out in file order, by
// the renderer's orientation, and the supersampled picture is halved first.
TEST_F(ControllerFixture, AFrameSavedOffTheGuiThreadKeepsItsRowOrder)
{
	makeController();
	controller->setRenderFunction([this](const Orvanta::Ptr<Orvanta::Camera> &, const Orvanta::Ptr<Orvanta::Texture> &texture,
									  int width, int height, int) {
		renders.push_back(Render());
		ASSERT_TRUE(texture->create2D(width, height, Orvanta::Texture::FORMAT_RGBA8, 0));
		Orvanta::Image &image = texture->getImage();
		// The render's first rows white, the rest black.
		for (int y = 0; y < height; ++y)
			for (int x = 0; x < width; ++x)
			{
				const float v = y < height / 4 ? 1.0f : 0.0f;
				image.set2DF(x, y, Orvanta::Image::PixelF{v, v, v, 1.0f});
			}
	});
	state->setWidth(16);
	state->setHeight(8);
	state->setAntialiasing(VideoGrabberState::AA_2X);
	state->setFormat(VideoGrabberState::FORMAT_PNG);
	state->setState(VideoGrabberState::STATE_REQUESTED);
	ASSERT_GT(updateUntilIdle(), 0);
	EXPECT_FALSE(controller->isSaving());
	const QImage saved(framesFolder() + "/frame_0.png");
	ASSERT_EQ(saved.size(), QSize(16, 8));
	// Where the render's first rows land in the file follows the renderer's orientation flag only.
	const int firstRenderRow = Orvanta::Render::isFlipped() ? 7 : 0;
	const int lastRenderRow = 7 - firstRenderRow;
	EXPECT_EQ(qRed(saved.pixel(3, firstRenderRow)), 255);
	EXPECT_EQ(qRed(saved.pixel(3, lastRenderRow)), 0);
}

// The save takes the rendered picture over rather than copying it; a drawing recorded on the texture
// and not yet carried out is still in the frame, as a read-back gives it.
TEST_F(ControllerFixture, AFrameKeepsTheRenderedTexelsAndARecordedDrawing)
{
	struct Row
	{
		const char *name;
		bool record;
		QRgb expected;
	};
	const Row rows[] = {{"texels", false, qRgb(255, 0, 0)}, {"recorded drawing", true, qRgb(0, 0, 255)}};
	makeController();
	state->setWidth(8);
	state->setHeight(4);
	state->setFormat(VideoGrabberState::FORMAT_PNG);
	for (size_t i = 0; i < sizeof(rows) / sizeof(rows[0]); ++i)
	{
		const Row &row = rows[i];
		SCOPED_TRACE(row.name);
		controller->setRenderFunction([this, row](const Orvanta::Ptr<Orvanta::Camera> &,
										  const Orvanta::Ptr<Orvanta::Texture> &texture, int width, int height, int) {
			renders.push_back(Render());
			ASSERT_TRUE(texture->create2D(width, height, Orvanta::Texture::FORMAT_RGBA8, 0));
			texture->getImage().fill(Orvanta::Image::pack(255, 0, 0));
			if (row.record)
				texture->record([](Orvanta::Image &target) {
					target.fill(Orvanta::Image::pack(0, 0, 255));
					return true;
				});
		});
		state->setState(VideoGrabberState::STATE_REQUESTED);
		ASSERT_GT(updateUntilIdle(), 0);
		const QImage saved(framesFolder() + QString("/frame_%1.png").arg(i));
		ASSERT_EQ(saved.size(), QSize(8, 4));
		for (const QPoint &at : {QPoint(0, 0), QPoint(7, 3)})
			EXPECT_EQ(saved.pixel(at) & 0xffffffu, row.expected & 0xffffffu) << at.x() << ", " << at.y();
	}
}

TEST_F(ControllerFixture, AFolderOutsideTheDataIsCreatedAndItsFramesAreNotImported)
{
	makeController();
	state->setWidth(8);
	state->setHeight(8);
	const QString outside = QFileInfo(project.root() + "../shots/deep").absoluteFilePath();
	state->setSavePath(outside);
	state->setState(VideoGrabberState::STATE_REQUESTED);
	ASSERT_GT(updateUntilIdle(), 0);
	EXPECT_TRUE(QFile::exists(outside + "/frame_0.tga"));
	EXPECT_EQ(assets->getNumAssets(), 1) << "only the world is an asset";
}

TEST_F(ControllerFixture, AGrabWhileAScanRunsMakesItsFolderAndTheFrameIsTakenIn)
{
	// The file watcher's scan after another tool's files: the grab does not wait for it, and its new
	// folder and frame still reach the asset browser once it has ended.
	makeController();
	state->setWidth(8);
	state->setHeight(8);
	state->setFormat(VideoGrabberState::FORMAT_PNG);
	state->setSavePath(project.path(QStringLiteral("shots/deep")));
	assets->rescan();
	ASSERT_TRUE(assets->isScanning());
	state->setState(VideoGrabberState::STATE_REQUESTED);
	ASSERT_GT(updateUntilIdle(), 0);
	const QString frame = project.path(QStringLiteral("shots/deep/frame_0.png"));
	EXPECT_TRUE(QFile::exists(frame));
	QSignalSpy ended(assets.get(), &as::AssetManager::end);
	for (int i = 0; i < 200 && assets->asset(frame).isNull(); ++i)
		ended.wait(100);
	EXPECT_FALSE(assets->asset(frame).isNull());
	EXPECT_TRUE(assets->hasDir(project.path(QStringLiteral("shots/deep"))));
	EXPECT_TRUE(assets->hasDir(project.path(QStringLiteral("shots"))));
}

TEST_F(ControllerFixture, ExistingFramesAreNeverOverwritten)
{
	makeController();
	state->setWidth(8);
	state->setHeight(8);
	project.write("screenshots/frame_0.tga", "mine");
	project.write("screenshots/frame_1.png", "mine too");
	state->setState(VideoGrabberState::STATE_REQUESTED);
	ASSERT_GT(updateUntilIdle(), 0);
	EXPECT_EQ(project.read("screenshots/frame_0.tga"), QByteArray("mine"));
	EXPECT_TRUE(QFile::exists(framesFolder() + "/frame_2.tga"));
}

// A failed grab ends failed and idle, never saved, and leaves no file.
class FailedGrabTest : public ControllerFixture, public ::testing::WithParamInterface<int>
{};

TEST_P(FailedGrabTest, EndsFailedNeverSaved)
{
	if (GetParam() == 0)
		project.write("screenshots", "a file in the folder's place");
	else
		render_nothing = true;
	makeController();
	state->setWidth(8);
	state->setHeight(8);
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	QSignalSpy states(state.get(), &VideoGrabberState::stateChanged);
	state->setState(VideoGrabberState::STATE_REQUESTED);
	ASSERT_GT(updateUntilIdle(), 0);
	EXPECT_EQ(statesOf(states), (std::vector<int>{2, 3, 1, 0}));
	EXPECT_FALSE(QFileInfo(framesFolder() + "/frame_0.tga").exists());
	EXPECT_FALSE(controller->isRunning());
}

// 0: the output folder is a file; 1: the render gave no picture.
INSTANTIATE_TEST_SUITE_P(Causes, FailedGrabTest, ::testing::Values(0, 1));

TEST_F(ControllerFixture, ASequenceWithoutATrackOrWithABadOneIsRefusedWithAWarning)
{
	struct Case
	{
		const char *name;
		bool withTrack;
		bool loadable;
		float unit_time;
		float max_time;
		const char *text;
	};
	const Case cases[] = {
		{"no track", false, true, 1.0f, 1.0f, "Error grabbing sequence: track not specified"},
		{"unreadable", true, false, 1.0f, 1.0f, "Error grabbing sequence: failed to load track \"tracks/fly.track\""},
		{"unit time zero", true, true, 0.0f, 1.0f, "Error grabbing sequence: the track's length or unit time is not valid"},
		{"negative unit", true, true, -1.0f, 1.0f, "Error grabbing sequence: the track's length or unit time is not valid"},
		{"endless", true, true, 1.0f, std::numeric_limits<float>::infinity(),
			"Error grabbing sequence: the track's length or unit time is not valid"},
		{"no length", true, true, 1.0f, std::numeric_limits<float>::quiet_NaN(),
			"Error grabbing sequence: the track's length or unit time is not valid"},
	};
	makeController();
	const Orvanta::OGUID guid = addTrackAsset();
	state->setMode(VideoGrabberState::MODE_SEQUENCE);
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		Warnings warnings;
		state->setTrackGUID(c.withTrack ? guid : Orvanta::OGUID());
		track.loadable = c.loadable;
		track.unit_time = c.unit_time;
		track.max_time = c.max_time;
		QSignalSpy stopped(controller.get(), &VideoGrabberController::stopped);
		state->setState(VideoGrabberState::STATE_REQUESTED);
		update();
		EXPECT_EQ(warnings.texts.join("|").toStdString(), c.text);
		EXPECT_EQ(state->getState(), VideoGrabberState::STATE_IDLE);
		EXPECT_EQ(stopped.count(), 1);
		EXPECT_FALSE(controller->isRunning());
		update(3);
		EXPECT_TRUE(renders.empty());
	}
}

// The window's resolution question runs a nested event loop that keeps updating; declining it
// leaves the grab idle with nothing rendered or saved.
TEST_F(ControllerFixture, UpdatesDuringTheResolutionQuestionDoNothingAndDecliningStops)
{
	makeController();
	state->setWidth(8);
	state->setHeight(8);
	QObject::connect(state.get(), &VideoGrabberState::stateChanged, state.get(), [this](VideoGrabberState::State s) {
		if (s != VideoGrabberState::STATE_GRABBING)
			return;
		update(40);
		state->setState(VideoGrabberState::STATE_IDLE);
	});
	state->setState(VideoGrabberState::STATE_REQUESTED);
	update(3);
	EXPECT_EQ(state->getState(), VideoGrabberState::STATE_IDLE);
	EXPECT_FALSE(controller->isRunning());
	EXPECT_TRUE(renders.empty());
	EXPECT_FALSE(QFile::exists(framesFolder() + "/frame_0.tga"));
}

TEST_F(ControllerFixture, AbortDuringThePrimingStopsAtTheNextUpdate)
{
	makeController();
	state->setWidth(8);
	state->setHeight(8);
	state->setState(VideoGrabberState::STATE_REQUESTED);
	update(5);
	state->setState(VideoGrabberState::STATE_IDLE);
	update(2);
	EXPECT_FALSE(controller->isRunning());
	const size_t rendered = renders.size();
	update(40);
	EXPECT_EQ(renders.size(), rendered);
	EXPECT_FALSE(QFile::exists(framesFolder() + "/frame_0.tga"));
}

// The viewport's renders end on a later update. The shot's last priming render is its frame, in
// the texture when the frame is read back; the frame has the output size and the empty world's
// background.
TEST_F(ControllerFixture, ASingleShotThroughTheViewportSavesItsLastRender)
{
	makeController();
	useViewportRenders();
	state->setWidth(64);
	state->setHeight(36);
	state->setAntialiasing(VideoGrabberState::AA_2X);
	state->setFormat(VideoGrabberState::FORMAT_PNG);
	QSignalSpy states(state.get(), &VideoGrabberState::stateChanged);
	state->setState(VideoGrabberState::STATE_REQUESTED);
	ASSERT_TRUE(updateUntilIdleWithRenders());
	EXPECT_EQ(statesOf(states), (std::vector<int>{2, 3, 4, 0}));
	EXPECT_EQ(controller->getViewport()->getNumRenders(), 32);
	EXPECT_FALSE(controller->getViewport()->isRendering());
	const QImage saved(framesFolder() + "/frame_0.png");
	ASSERT_EQ(saved.size(), QSize(64, 36));
	const QRgb background = Orvanta::RenderSettings().background >> 8;
	for (const QPoint &at : {QPoint(0, 0), QPoint(63, 0), QPoint(31, 17), QPoint(0, 35), QPoint(63, 35)})
		EXPECT_EQ(saved.pixel(at) & 0xffffffu, background) << at.x() << ", " << at.y();
}

struct AbortCase
{
	VideoGrabberState::Mode mode;
	// Updates after the request: the last of them starts a render.
	int updates;
	// A frame's own render is saved as a frame being written is; a priming render is dropped.
	bool saved;
};

class AbortDuringRenderTest : public ControllerFixture, public ::testing::WithParamInterface<AbortCase>
{};

// An abort while a render fills its rows ends the grab with no render left on its way and none
// started later.
TEST_P(AbortDuringRenderTest, LeavesNoRenderBehindAndKeepsAFrameWhoseRenderWasItsOwn)
{
	const AbortCase &c = GetParam();
	makeController();
	useViewportRenders();
	state->setWidth(32);
	state->setHeight(18);
	if (c.mode == VideoGrabberState::MODE_SEQUENCE)
	{
		state->setMode(VideoGrabberState::MODE_SEQUENCE);
		state->setFps(2.0f);
		state->setTrackGUID(addTrackAsset());
	}
	state->setState(VideoGrabberState::STATE_REQUESTED);
	update(c.updates);
	ASSERT_TRUE(controller->getViewport()->isRendering());
	const int rendered = controller->getViewport()->getNumRenders();
	EXPECT_FALSE(QFile::exists(framesFolder() + "/frame_0.tga"));

	state->setState(VideoGrabberState::STATE_IDLE);
	// The priming's first update after an abort hands back to the grab's own step, which stops.
	update(2);
	EXPECT_FALSE(controller->isRunning());
	EXPECT_FALSE(controller->getViewport()->isRendering());
	EXPECT_FALSE(controller->isSaving());
	EXPECT_EQ(controller->getViewport()->getNumRenders(), rendered + 1);
	EXPECT_EQ(QFile::exists(framesFolder() + "/frame_0.tga"), c.saved);
	EXPECT_EQ(frameSize(framesFolder() + "/frame_0.tga"), c.saved ? QSize(32, 18) : QSize());
	EXPECT_EQ(controller->getNamer().getNumber(), c.saved ? 1 : 0);
	update(40);
	EXPECT_EQ(controller->getViewport()->getNumRenders(), rendered + 1);
	EXPECT_FALSE(QFile::exists(framesFolder() + "/frame_1.tga"));
}

INSTANTIATE_TEST_SUITE_P(Modes, AbortDuringRenderTest,
	::testing::Values(AbortCase{VideoGrabberState::MODE_SINGLE, 2, false},
		AbortCase{VideoGrabberState::MODE_SEQUENCE, 2, true}));

} // namespace

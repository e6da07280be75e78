#include "video_grabber/ProjectPreviewGrabber.h"

#include "FakeViewportSettings.h"
#include "LogLines.h"
#include "WorldFixture.h"

#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/viewport/ViewportManager.h>

#include <Orvanta/Game.h>
#include <Orvanta/Render.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMainWindow>

#include <memory>

namespace
{

// The fixture's world "levels/meadow" open in a scene viewport; the engine's time is the test's.
class ProjectPreviewGrabberTest : public WorldFixture
{
protected:
	void SetUp() override
	{
		WorldFixture::SetUp();
		depr::g.worldControls = controls.get();
		ASSERT_TRUE(controls->openWorld(guidOf("levels/meadow.world")));
		viewports = std::make_unique<ViewportManager>(new FakeViewportSettings, &window);
		viewports->init();
		depr::gui.viewportManager = viewports.get();
		Orvanta::Render::dropTransfers();
	}
	void TearDown() override
	{
		Orvanta::Render::dropTransfers();
		Orvanta::Game::setTimeForTests(-1.0);
		depr::gui.viewportManager = nullptr;
		viewports.reset();
		depr::g.worldControls = nullptr;
		WorldFixture::TearDown();
	}

	std::unique_ptr<ProjectPreviewGrabber> makeGrabber()
	{
		return std::make_unique<ProjectPreviewGrabber>();
	}
	QString previewPath() const { return pathOf("../.thumbnails/world_preview/levels_meadow.png"); }

	QMainWindow window;
	std::unique_ptr<ViewportManager> viewports;
};

TEST(ProjectPreviewPath, SlashesOfTheWorldsNameBecomeUnderscores)
{
	EXPECT_EQ(ProjectPreviewGrabber::previewPath("/p/data/", "levels/city"),
		QStringLiteral("/p/.thumbnails/world_preview/levels_city.png"));
	EXPECT_EQ(ProjectPreviewGrabber::previewPath("/p/data", "a/b/c"), QStringLiteral("/p/.thumbnails/world_preview/a_b_c.png"));
}

TEST_F(ProjectPreviewGrabberTest, EverySaveWritesThePreviewAtItsSize)
{
	auto grabber = makeGrabber();
	emit logic->onWorldSave();
	EXPECT_EQ(Orvanta::Render::getNumPendingTransfers(), 1) << "the picture is read back at the next frame";
	Orvanta::Render::deliverTransfers();
	const QImage preview(previewPath());
	EXPECT_EQ(preview.size(), QSize(270, 152));

	ASSERT_TRUE(QFile::remove(previewPath()));
	emit logic->onWorldSave();
	Orvanta::Render::deliverTransfers();
	EXPECT_TRUE(QFile::exists(previewPath()));
}

TEST_F(ProjectPreviewGrabberTest, StartUpGrabsOnceAfterFiveSecondsAndKeepsAnExistingPreview)
{
	QDir().mkpath(pathOf("../.thumbnails/world_preview"));
	QFile existing(previewPath());
	ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
	existing.write("kept");
	existing.close();

	auto grabber = makeGrabber();
	Orvanta::Game::setTimeForTests(4.9);
	emit logic->onUpdate();
	Orvanta::Game::setTimeForTests(5.0);
	emit logic->onUpdate();
	EXPECT_EQ(Orvanta::Render::getNumPendingTransfers(), 0);
	EXPECT_EQ(WorldFixture::read("../.thumbnails/world_preview/levels_meadow.png"), QByteArray("kept"));

	// The start-up grab is spent: a missing preview is not made by later updates, only by a save.
	ASSERT_TRUE(QFile::remove(previewPath()));
	Orvanta::Game::setTimeForTests(60.0);
	emit logic->onUpdate();
	EXPECT_EQ(Orvanta::Render::getNumPendingTransfers(), 0);
	emit logic->onWorldSave();
	Orvanta::Render::deliverTransfers();
	EXPECT_TRUE(QFile::exists(previewPath()));
}

TEST_F(ProjectPreviewGrabberTest, StartUpWritesAMissingPreview)
{
	auto grabber = makeGrabber();
	Orvanta::Game::setTimeForTests(4.9);
	emit logic->onUpdate();
	EXPECT_EQ(Orvanta::Render::getNumPendingTransfers(), 0);
	Orvanta::Game::setTimeForTests(5.0);
	emit logic->onUpdate();
	emit logic->onUpdate();
	EXPECT_EQ(Orvanta::Render::getNumPendingTransfers(), 1);
	Orvanta::Render::deliverTransfers();
	EXPECT_TRUE(QFile::exists(previewPath()));
}

TEST_F(ProjectPreviewGrabberTest, NoViewportOrNoWorldWritesNothing)
{
	auto grabber = makeGrabber();
	depr::gui.viewportManager = nullptr;
	grabber->grab(true);
	depr::gui.viewportManager = viewports.get();
	controls->closeWorld();
	grabber->grab(true);
	EXPECT_EQ(Orvanta::Render::getNumPendingTransfers(), 0);
	EXPECT_FALSE(QFile::exists(previewPath()));
}

// A read-back comes bottom row first; the file has the top row first.
TEST_F(ProjectPreviewGrabberTest, SavingPutsRowsInFileOrderAndAFailureOnlyWarns)
{
	auto image = std::make_shared<Orvanta::Image>();
	ASSERT_TRUE(image->create2D(540, 304, Orvanta::Image::FORMAT_RGBA8));
	for (int y = 0; y < 152; ++y)
		for (int x = 0; x < 540; ++x)
			image->setPixel(x, y, 0xff0000ff);
	const QString path = pathOf("previews/one.png");
	ASSERT_TRUE(ProjectPreviewGrabber::savePreview(image, path));
	const QImage saved(path);
	ASSERT_EQ(saved.size(), QSize(270, 152));
	EXPECT_EQ(QColor(saved.pixel(10, 140)), QColor(Qt::red)) << "the bottom rows of the read-back";
	EXPECT_EQ(qRed(saved.pixel(10, 10)), 0);

	write("blocker", "a file");
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	auto again = std::make_shared<Orvanta::Image>();
	ASSERT_TRUE(again->create2D(540, 304, Orvanta::Image::FORMAT_RGBA8));
	EXPECT_FALSE(ProjectPreviewGrabber::savePreview(again, pathOf("blocker/one.png")));
	EXPECT_EQ(warnings.lines().size(), 1);
}

} // namespace

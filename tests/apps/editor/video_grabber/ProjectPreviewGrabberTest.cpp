#include "video_grabber/ProjectPreviewGrabber.h"

#include "FakeViewportSettings.h"
#include "LogLines.h"
#include "WorldFixture.h"

#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/selection/SelectorNodes.h>
#include <zedaraveri/viewport/ViewportManager.h>

#include <Orvanta/Game.h>
#include <Orvanta/Materials.h>
#include <Orvanta/Render.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/Visualizer.h>
#include <Orvanta/World.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMainWindow>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>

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
		ASSERT_TRUE(controls->openWorld(guidOf(world + ".world")));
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
	QString previewPath() const
	{
		return ProjectPreviewGrabber::previewPath(pathOf(QString()), world);
	}

	QString world = QStringLiteral("levels/meadow");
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

TEST(ProjectPreviewArea, TheMiddleOfAWiderPictureAndNothingOfANarrowerOne)
{
	struct Case
	{
		QSize picture;
		QRect area;
	};
	const Case cases[] = {
		{{540, 304}, {0, 0, 540, 304}},
		{{700, 304}, {80, 0, 540, 304}},
		{{1080, 608}, {0, 0, 1080, 608}},
		// 864 rows give 1534.7 columns: one more keeps the middle on a whole pixel.
		{{1536, 864}, {0, 0, 1536, 864}},
		{{1537, 864}, {1, 0, 1535, 864}},
		{{539, 304}, {}},
		{{304, 540}, {}},
		{{0, 0}, {}},
	};
	for (const Case &c : cases)
		EXPECT_EQ(ProjectPreviewGrabber::previewArea(c.picture), c.area) << c.picture.width() << " x " << c.picture.height();
}

// A floor the scene viewport sees from the side, off the middle of the view, so that a preview
// taken from the wrong part of the picture, or with anything drawn over the world, shows.
class ProjectPreviewFromViewportTest : public ProjectPreviewGrabberTest
{
protected:
	ProjectPreviewFromViewportTest() { world = QStringLiteral("levels/floor"); }

	void addFiles() override
	{
		write("floor.mesh", R"({"vertices": [-5,-5,0, 5,-5,0, 5,5,0, -5,5,0], "indices": [0,1,2, 0,2,3]})");
		write("levels/floor.world", R"({"format": 1, "nodes": [{"id": 1, "name": "floor", "type": "mesh", "mesh": "floor.mesh"}]})");
	}
	void SetUp() override
	{
		ProjectPreviewGrabberTest::SetUp();
		ASSERT_EQ(viewports->getRenderScene()->getItems().size(), 1) << "the floor is drawn";
		scene = viewports->getCurrentScene();
		ASSERT_NE(scene, nullptr);
		Orvanta::Camera camera;
		camera.position = Orvanta::Math::dvec3(-9.0, -4.0, 3.0);
		camera.lookAt(Orvanta::Math::dvec3(3.0, 2.0, 0.0));
		scene->setCamera(camera);
	}
	void TearDown() override
	{
		Orvanta::Visualizer::clearLayer("test");
		ProjectPreviewGrabberTest::TearDown();
	}

	// The preview the grabber writes now; the number of renders it made for it goes to renders.
	QImage grabPreview(int *renders)
	{
		QFile::remove(previewPath());
		auto grabber = makeGrabber();
		grabber->grab(true);
		Orvanta::Render::deliverTransfers();
		*renders = grabber->getNumRenders();
		return QImage(previewPath()).convertToFormat(QImage::Format_RGB888);
	}
	// The preview of a render of the player's view: a paused viewport's picture no longer follows
	// the world.
	QImage renderedPreview()
	{
		scene->setPaused(true);
		int renders = 0;
		const QImage preview = grabPreview(&renders);
		EXPECT_EQ(renders, 1);
		scene->setPaused(false);
		return preview;
	}

	// The main window shown, the viewport wider than the preview, until the viewport has drawn.
	void showViewport()
	{
		window.resize(1400, 500);
		window.show();
		for (int i = 0; i < 100 && scene->getRenderCount() == 0; ++i)
			QCoreApplication::processEvents();
		ASSERT_GT(scene->getRenderCount(), 0);
	}
	// Turns of the event loop until a picture is on its way to a file, a hundred at the most.
	static void runUntilATransfer()
	{
		for (int i = 0; i < 100 && Orvanta::Render::getNumPendingTransfers() == 0; ++i)
			QCoreApplication::processEvents();
	}

	ViewportWindowScene *scene = nullptr;
};

// The mean difference of two pictures of one size, per channel (0 to 255).
double meanDifference(const QImage &a, const QImage &b)
{
	double sum = 0.0;
	for (int y = 0; y < a.height(); ++y)
		for (int x = 0; x < a.width(); ++x)
		{
			const QRgb p = a.pixel(x, y);
			const QRgb q = b.pixel(x, y);
			sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
		}
	return sum / (3.0 * a.width() * a.height());
}

// Pixels of the floor's colour, not the background's.
double floorShare(const QImage &preview)
{
	const QRgb background = preview.pixel(0, 0);
	int floor = 0;
	for (int y = 0; y < preview.height(); ++y)
		for (int x = 0; x < preview.width(); ++x)
			floor += preview.pixel(x, y) != background;
	return double(floor) / (preview.width() * preview.height());
}

// The viewport has drawn the world already: the preview is that picture scaled, as a render would
// have been, with no render of the world again. A viewport narrower than the preview lacks the
// sides of its view and leaves the preview to a render.
TEST_F(ProjectPreviewFromViewportTest, ThePreviewIsTheViewportsPictureWhereItHoldsThePreviewsView)
{
	struct Case
	{
		QSize viewport;
		bool fromPicture;
		// The picture at the render's own size, or its middle, gives the render's very pixels.
		bool samePixels;
	};
	const Case cases[] = {
		{{540, 304}, true, true},
		{{700, 304}, true, true},
		{{1080, 608}, true, false},
		{{1537, 700}, true, false},
		{{400, 304}, false, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.viewport.width() << " x " << c.viewport.height());
		scene->resize(c.viewport);
		scene->renderNow();
		const int viewportRenders = scene->getRenderCount();
		int renders = -1;
		const QImage preview = grabPreview(&renders);
		ASSERT_EQ(preview.size(), QSize(270, 152));
		EXPECT_EQ(renders, c.fromPicture ? 0 : 1);
		EXPECT_EQ(scene->getRenderCount(), viewportRenders) << "the viewport did not draw again for it";

		const QImage rendered = renderedPreview();
		ASSERT_EQ(rendered.size(), QSize(270, 152));
		const double share = floorShare(rendered);
		ASSERT_GT(share, 0.2);
		ASSERT_LT(share, 0.8);
		if (c.samePixels)
			EXPECT_EQ(preview, rendered);
		else
			EXPECT_LT(meanDifference(preview, rendered), 2.0);
	}
}

// What the viewport shows beside the world, a picture it has not drawn yet and a player a tool took
// away from the viewport's camera are no preview: the world is rendered from the player instead.
struct NotTheWorldAlone
{
	const char *name;
	std::function<void(ViewportManager &, ViewportWindowScene &)> change;
	// The preview is the clean one of before: the change only drew over the world.
	bool sameView;
};

void PrintTo(const NotTheWorldAlone &change, std::ostream *out)
{
	*out << change.name;
}

class ProjectPreviewNotFromViewportTest : public ProjectPreviewFromViewportTest,
										  public testing::WithParamInterface<NotTheWorldAlone>
{
};

TEST_P(ProjectPreviewNotFromViewportTest, TheWorldIsRenderedFromThePlayer)
{
	scene->resize(540, 304);
	scene->renderNow();
	int renders = -1;
	const QImage clean = grabPreview(&renders);
	ASSERT_EQ(renders, 0);

	GetParam().change(*viewports, *scene);
	const QImage preview = grabPreview(&renders);
	ASSERT_EQ(preview.size(), QSize(270, 152));
	EXPECT_EQ(renders, 1);
	if (GetParam().sameView)
		EXPECT_EQ(preview, clean);
	else
		EXPECT_NE(preview, clean);
}

const NotTheWorldAlone notTheWorldAlone[] = {
	{"Selection",
		[](ViewportManager &, ViewportWindowScene &scene) {
			OrvantaEditor::Selection::setSelector(
				OrvantaEditor::SelectorNodes::createObjectsSelector({Orvanta::World::getNodeByID(1)}));
			scene.renderNow();
		},
		true},
	{"DebugMode",
		[](ViewportManager &, ViewportWindowScene &scene) {
			scene.setRenderDebugMode(Orvanta::Renderer::DEBUG_MODE_LIGHT_METER);
			scene.renderNow();
		},
		true},
	{"ToolsHelpers",
		[](ViewportManager &, ViewportWindowScene &scene) {
			Orvanta::Visualizer::setLayer("test", {{{-5.0, -5.0, 0.0}, {5.0, 5.0, 0.0}, 0xff00ffffu}}, {});
			scene.renderNow();
		},
		true},
	{"PlayerMovedByATool",
		[](ViewportManager &, ViewportWindowScene &scene) {
			scene.renderNow();
			scene.getPlayer()->setWorldTransform(
				Orvanta::Math::dmat4::translation({2.0, 0.0, 0.0}) * scene.getPlayer()->getWorldTransform());
		},
		false},
	{"WorldChangedSinceThePicture",
		[](ViewportManager &viewports, ViewportWindowScene &scene) {
			scene.renderNow();
			Orvanta::World::getNodeByID(1)->setWorldTransform(Orvanta::Math::dmat4::translation({0.0, 3.0, 0.0}));
			viewports.nodeUpdated(1);
		},
		false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProjectPreviewNotFromViewportTest, testing::ValuesIn(notTheWorldAlone),
	[](const testing::TestParamInfo<NotTheWorldAlone> &info) { return std::string(info.param.name); });

// A change the shown viewport is about to draw: the preview waits for that picture instead of
// rendering the world once more.
TEST_F(ProjectPreviewFromViewportTest, AChangeTheViewportIsAboutToDrawWaitsForItsPicture)
{
	ASSERT_NO_FATAL_FAILURE(showViewport());
	ASSERT_FALSE(ProjectPreviewGrabber::previewArea(scene->getWorldImage().size()).isNull())
		<< "the viewport is wider than the preview";

	Orvanta::Camera turned = scene->getCamera();
	turned.turn(5.0, 0.0);
	scene->setCamera(turned);
	ASSERT_TRUE(scene->isRenderPending());
	const int viewportRenders = scene->getRenderCount();
	auto grabber = makeGrabber();
	grabber->grab(true);
	EXPECT_EQ(Orvanta::Render::getNumPendingTransfers(), 0);
	runUntilATransfer();
	EXPECT_EQ(Orvanta::Render::getNumPendingTransfers(), 1);
	EXPECT_EQ(scene->getRenderCount(), viewportRenders + 1);
	EXPECT_EQ(grabber->getNumRenders(), 0);
	Orvanta::Render::deliverTransfers();
	EXPECT_EQ(QImage(previewPath()).size(), QSize(270, 152));
}

// A material still being prepared is drawn grey in the shown viewport: the preview waits for the
// picture the viewport draws once it is prepared, instead of waiting for it and rendering here.
class ProjectPreviewWhileMaterialsPrepareTest : public ProjectPreviewFromViewportTest
{
protected:
	ProjectPreviewWhileMaterialsPrepareTest() { world = QStringLiteral("levels/red_floor"); }

	void addFiles() override
	{
		ProjectPreviewFromViewportTest::addFiles();
		write("red.mat", R"({"parameters": {"albedo_color": [1, 0, 0, 1]}})");
		write("levels/red_floor.world", R"({"format": 1, "nodes": [{"id": 1, "name": "floor", "type": "mesh",
			"mesh": "floor.mesh", "materials": ["red.mat"]}]})");
	}
	void SetUp() override
	{
		Orvanta::Materials::holdWorker(true);
		ProjectPreviewFromViewportTest::SetUp();
	}
	void TearDown() override
	{
		Orvanta::Materials::holdWorker(false);
		ProjectPreviewFromViewportTest::TearDown();
	}
};

TEST_F(ProjectPreviewWhileMaterialsPrepareTest, ThePreviewWaitsForThePreparedPicture)
{
	ASSERT_NO_FATAL_FAILURE(showViewport());
	ASSERT_GT(viewports->getRenderScene()->getNumUnprepared(), 0);

	auto grabber = makeGrabber();
	grabber->grab(true);
	emit logic->onUpdate();
	EXPECT_EQ(Orvanta::Render::getNumPendingTransfers(), 0);

	Orvanta::Materials::holdWorker(false);
	Orvanta::Materials::flushShadersCompiling();
	viewports->postUpdate();
	runUntilATransfer();
	ASSERT_EQ(Orvanta::Render::getNumPendingTransfers(), 1);
	EXPECT_EQ(grabber->getNumRenders(), 0);
	Orvanta::Render::deliverTransfers();
	const QImage preview(previewPath());
	ASSERT_EQ(preview.size(), QSize(270, 152));
	const QColor floor = preview.pixelColor(135, 76);
	EXPECT_GT(floor.red(), 2 * floor.green()) << "the floor is red, not the grey of a material being prepared";
}

} // namespace

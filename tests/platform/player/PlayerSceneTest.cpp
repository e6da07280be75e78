#include "PlayerEngine.h"
#include "PlayerFixture.h"
#include "PlayerOptions.h"
#include "PlayerScene.h"
#include "PlayerWindow.h"
#include "StartWorld.h"
#include "WindowSetup.h"

#include <Orvanta/BootConfig.h>
#include <Orvanta/Materials.h>
#include <Orvanta/World.h>

#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Pixels the red material gives, lit or in shade.
int countRed(const QImage &image)
{
	int red = 0;
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x)
		{
			const QColor color = image.pixelColor(x, y);
			if (color.red() > 40 && color.green() * 3 < color.red() && color.blue() * 3 < color.red())
				++red;
		}
	return red;
}

bool allBlack(const QImage &image)
{
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x)
			if ((image.pixel(x, y) & 0xffffff) != 0)
				return false;
	return true;
}

class PlayerSceneTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		player_fixture::writeData(temp, "data");
		player::PlayerOptions options;
		options.data_path = temp.file("data");
		QString error;
		ASSERT_TRUE(player::PlayerEngine::start(options, "player_test", error)) << error.toStdString();
	}
	void TearDown() override { player::PlayerEngine::stop(); }

	TempFolder temp;
};

} // namespace

TEST_F(PlayerSceneTest, DrawsTheLoadedWorldAndBlackWithoutOne)
{
	player::PlayerScene scene;
	scene.update();
	EXPECT_FALSE(scene.hasWorld());
	EXPECT_TRUE(allBlack(scene.render(QSize(96, 64))));

	ASSERT_TRUE(player::StartWorld::load("worlds/start"));
	scene.update();
	Orvanta::Materials::flushShadersCompiling();
	EXPECT_TRUE(scene.refresh()) << "the prepared material changes the picture";
	const QImage frame = scene.render(QSize(96, 64));
	ASSERT_EQ(frame.size(), QSize(96, 64));
	EXPECT_FALSE(allBlack(frame));
	EXPECT_GT(countRed(frame), 96 * 64 / 50) << "both cubes in their material's colour";

	Orvanta::World::unload();
	scene.update();
	EXPECT_TRUE(allBlack(scene.render(QSize(96, 64))));
}

TEST_F(PlayerSceneTest, EscapeClosesTheWindow)
{
	ASSERT_TRUE(player::StartWorld::load("worlds/start"));
	player::PlayerScene scene;
	scene.update();
	player::PlayerWindow window(scene);
	window.resize(120, 80);
	window.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
	EXPECT_EQ(window.getImage().size(), QSize(120, 80) * window.devicePixelRatioF());
	QTest::keyClick(&window, Qt::Key_A);
	EXPECT_TRUE(window.isVisible());
	QTest::keyClick(&window, Qt::Key_Escape);
	EXPECT_FALSE(window.isVisible());
}

// The fixture's boot configuration asks for 320 x 200 in a window.
TEST_F(PlayerSceneTest, WindowFollowsTheCommandLineElseTheBootConfiguration)
{
	const struct
	{
		const char *what;
		QSize size;
		int fullscreen;
		int borders;
		int boot_fullscreen;
		QSize expected_size;
		bool frameless;
		bool expected_fullscreen;
	} rows[] = {
		{"nothing given", QSize(), -1, -1, 0, QSize(320, 200), false, false},
		{"size and borders given", QSize(640, 360), 0, 1, 0, QSize(640, 360), false, false},
		{"borderless", QSize(), -1, 0, 0, QSize(320, 200), true, false},
		{"full screen asked", QSize(), 1, -1, 0, QSize(), false, true},
		{"full screen from the boot configuration", QSize(), -1, -1, 1, QSize(), false, true},
		{"the command line wins", QSize(), 0, -1, 1, QSize(320, 200), false, false},
	};
	for (const auto &row : rows)
	{
		SCOPED_TRACE(row.what);
		Orvanta::BootConfig::setInt("video_fullscreen", row.boot_fullscreen);
		player::PlayerOptions options;
		options.window_size = row.size;
		options.fullscreen = row.fullscreen;
		options.borders = row.borders;
		player::PlayerScene scene;
		player::PlayerWindow window(scene);
		player::setupWindow(window, options);
		EXPECT_EQ(window.windowTitle(), QString::fromUtf8(player_fixture::title));
		EXPECT_EQ(window.isFullScreen(), row.expected_fullscreen);
		EXPECT_EQ(window.windowFlags().testFlag(Qt::FramelessWindowHint), row.frameless);
		if (!row.expected_fullscreen)
			EXPECT_EQ(window.size(), row.expected_size);
	}
}

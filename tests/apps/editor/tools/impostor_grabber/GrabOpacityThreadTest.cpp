#include "tools/impostor_grabber/model/GrabOpacityThread.h"

#include "GrabTestSupport.h"
#include "LogCapture.h"

#include <Orvanta/Render.h>

#include <gtest/gtest.h>

namespace
{

using Impostors::GrabOpacityThread;
using Impostors::GrabThreadTemplate;
using Orvanta::Image;

// View 0 covers the top half of its cell, view 1 the bottom half; every read-back comes a frame late.
class HalvesOpacityGrab : public GrabOpacityThread
{
public:
	using GrabOpacityThread::GrabOpacityThread;

protected:
	void render(const Orvanta::Ptr<Orvanta::Camera> &camera) override
	{
		const bool top = GrabTest::view_index_of(*camera) == 0;
		Image &picture = view_texture_->getImage();
		for (int y = 0; y < picture.getHeight(); ++y)
			for (int x = 0; x < picture.getWidth(); ++x)
				if ((y < picture.getHeight() / 2) == top)
					picture.setPixel(x, y, 0xffffffffu);
	}
	void transfer_image(const Orvanta::Render::TransferCallback &callback,
		const Orvanta::Ptr<Orvanta::Texture> &texture) override
	{
		Orvanta::Render::asyncTransferTextureToImage(callback, texture);
	}
};

TEST(GrabOpacityThread, OpacityMapWaitsForItsReadBackAndKeepsTheCellsInPlace)
{
	GrabTest::CountingPass compose;
	compose.parameters4 = {"impostor_transform"};
	GrabTest::ManualMaterialSwap swap("Editor::impostor_compose_opacity_map", compose.function());

	HalvesOpacityGrab grab(GrabTest::index_params(2, 1, 4, 4, 1));
	bool finished = false;
	QObject::connect(&grab, &FrameThread::finished, [&finished]() { finished = true; });
	ASSERT_TRUE(QTest::qWaitFor(
		[&]() {
			grab.update();
			if (grab.get_state() == GrabThreadTemplate::STATE_WAIT_POST_PROCESS)
				return true;
			Orvanta::Render::deliverTransfers();
			return false;
		},
		10000));
	EXPECT_EQ(compose.calls, 1);
	grab.update();
	grab.update();
	EXPECT_FALSE(finished);
	EXPECT_EQ(grab.get_state(), GrabThreadTemplate::STATE_WAIT_POST_PROCESS);

	Orvanta::Render::deliverTransfers();
	grab.update();
	ASSERT_TRUE(finished);

	// R the view's own coverage, G the next view's (the last wraps to the first), A the larger.
	const Orvanta::Ptr<Image> map = grab.get_image();
	ASSERT_TRUE(map);
	ASSERT_EQ(map->getWidth(), 8);
	ASSERT_EQ(map->getHeight(), 4);
	EXPECT_EQ(map->getPixel(1, 0), Image::pack(255, 0, 0, 255));
	EXPECT_EQ(map->getPixel(1, 3), Image::pack(0, 255, 0, 255));
	EXPECT_EQ(map->getPixel(5, 0), Image::pack(0, 255, 0, 255));
	EXPECT_EQ(map->getPixel(5, 3), Image::pack(255, 0, 0, 255));
}

TEST(GrabOpacityThread, MissingComposePassLeavesTheCoverageAtlas)
{
	LogCapture log;
	GrabTest::ManualMaterialSwap removed("Editor::impostor_compose_opacity_map", nullptr);
	HalvesOpacityGrab grab(GrabTest::index_params(2, 1, 4, 4, 1));
	ASSERT_TRUE(GrabTest::run_with_late_read_backs(grab));
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "Material \"Editor::impostor_compose_opacity_map\" was not found.\n"));
	const Orvanta::Ptr<Image> atlas = grab.get_image();
	ASSERT_TRUE(atlas);
	EXPECT_EQ(atlas->getPixel(1, 0), 0xffffffffu);
	EXPECT_EQ(atlas->getPixel(5, 3), 0xffffffffu);
}

} // namespace

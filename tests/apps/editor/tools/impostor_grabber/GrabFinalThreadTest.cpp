#include "tools/impostor_grabber/model/GrabFinalThread.h"

#include "GrabTestSupport.h"

#include <gtest/gtest.h>

namespace
{

using Impostors::GrabFinalThread;
using Orvanta::Image;

class ViewportProbe : public GrabFinalThread
{
public:
	using GrabFinalThread::GrabFinalThread;
	int light_usage = -1;
	int skip_flags = -1;
	std::string environment = "unset";

protected:
	void render(const Orvanta::Ptr<Orvanta::Camera> &camera) override
	{
		light_usage = viewport_->getNodeLightUsage();
		skip_flags = viewport_->getSkipFlags();
		environment = viewport_->getEnvironmentTexturePath().get();
		GrabFinalThread::render(camera);
	}
};

TEST(GrabFinalThread, PaddedCellsOfTheRenderedNode)
{
	const Orvanta::Ptr<Orvanta::Node> quad = GrabTest::make_quad_node(0.5, 0.0);
	ViewportProbe plain(GrabTest::quad_params(quad, 2, 1, 8, 2));
	ASSERT_TRUE(GrabTest::run_to_end(plain));
	GrabFinalThread padded(GrabTest::quad_params(quad, 2, 1, 8, 2, 1));
	ASSERT_TRUE(GrabTest::run_to_end(padded));

	EXPECT_EQ(plain.light_usage, Orvanta::Viewport::NODE_LIGHT_USAGE_DEFAULT);
	EXPECT_EQ(plain.skip_flags, 18);
	EXPECT_EQ(plain.environment, "");

	// The quad covers texels 2 to 5 of each 8-texel cell.
	const Orvanta::Ptr<Image> before = plain.get_image();
	const Orvanta::Ptr<Image> after = padded.get_image();
	ASSERT_TRUE(before && after);
	for (int cell = 0; cell < 2; ++cell)
	{
		SCOPED_TRACE(cell);
		const int x = cell * 8;
		EXPECT_EQ(Image::alpha(before->getPixel(x + 3, 4)), 255);
		EXPECT_EQ(before->getPixel(x + 1, 4), 0u);
		EXPECT_EQ(before->getPixel(x, 0), 0u);
		// One texel of padding: the colour next door, the alpha as it was.
		EXPECT_EQ(after->getPixel(x + 1, 4), before->getPixel(x + 2, 4) & 0xffffff00u);
		EXPECT_EQ(after->getPixel(x + 6, 4), before->getPixel(x + 5, 4) & 0xffffff00u);
		EXPECT_EQ(after->getPixel(x, 4), 0u);
		EXPECT_EQ(after->getPixel(x + 3, 4), before->getPixel(x + 3, 4));
	}
}

} // namespace

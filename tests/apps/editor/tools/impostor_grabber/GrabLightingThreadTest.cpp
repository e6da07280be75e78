#include "tools/impostor_grabber/model/GrabLightingLayerThread.h"
#include "tools/impostor_grabber/model/GrabLightingThread.h"

#include "GrabTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using Impostors::GrabLightingLayerThread;
using Impostors::GrabLightingThread;
using Orvanta::Image;

struct LayerRecord
{
	int layer = -1;
	Orvanta::Math::dmat4 light;
	bool light_on_during = false;
	bool light_on_after = true;
	int light_usage = -1;
	std::string environment;
};

// The engine's layer render, then the layer's number over the view so the array shows which went where.
class LayerProbe : public GrabLightingLayerThread
{
public:
	LayerProbe(const Impostors::MasterParams &params, int layer, std::vector<LayerRecord> &records)
		: GrabLightingLayerThread(params, layer)
		, records_(records)
	{}

protected:
	void setup_viewport() override
	{
		GrabLightingLayerThread::setup_viewport();
		viewport_->getEventEndOpacityGBuffer().connect([this]() { light_on_ = light_->isEnabled(); });
	}
	void render(const Orvanta::Ptr<Orvanta::Camera> &camera) override
	{
		GrabLightingLayerThread::render(camera);
		LayerRecord record;
		record.layer = layer_;
		record.light = light_->getWorldTransform();
		record.light_on_during = light_on_;
		record.light_on_after = light_->isEnabled();
		record.light_usage = viewport_->getNodeLightUsage();
		record.environment = viewport_->getEnvironmentTexturePath().get();
		records_.push_back(record);
		view_texture_->getImage().fill(Image::pack(layer_ * 50 + 10, 0, 0, 255));
	}

private:
	std::vector<LayerRecord> &records_;
	bool light_on_ = false;
};

class ProbedLightingGrab : public GrabLightingThread
{
public:
	using GrabLightingThread::GrabLightingThread;
	std::vector<LayerRecord> records;

protected:
	GrabLightingLayerThread *create_layer(int layer) override { return new LayerProbe(params_, layer, records); }
};

TEST(GrabLightingThread, FourLayersLitFromFourSidesInOrder)
{
	const Impostors::MasterParams params =
		GrabTest::quad_params(GrabTest::make_quad_node(0.5, 0.0), 2, 1, 4, 1);
	ProbedLightingGrab grab(params);
	std::vector<std::pair<int, float>> progress;
	QObject::connect(&grab, &FrameThread::progress, [&](float value) { progress.emplace_back(grab.get_layer(), value); });
	ASSERT_TRUE(GrabTest::run_to_end(grab));

	const Orvanta::Ptr<Image> array = grab.get_image();
	ASSERT_TRUE(array);
	EXPECT_TRUE(array->isArray());
	ASSERT_EQ(array->getNumLayers(), 4);
	EXPECT_EQ(array->getWidth(), 8);
	EXPECT_EQ(array->getHeight(), 4);
	for (int layer = 0; layer < 4; ++layer)
		EXPECT_NEAR(array->get2DF(5, 2, layer).r, (layer * 50 + 10) / 255.0f, 1e-6f) << layer;

	// The light is tilted 45 degrees from the vertical and turned to pi, pi/2, 0 and -pi/2 about Z.
	const double angles[] = {M_PI, M_PI / 2.0, 0.0, -M_PI / 2.0};
	ASSERT_EQ(grab.records.size(), 8u);
	for (size_t i = 0; i < grab.records.size(); ++i)
	{
		const LayerRecord &record = grab.records[i];
		const int layer = static_cast<int>(i) / 2;
		SCOPED_TRACE(i);
		EXPECT_EQ(record.layer, layer);
		const double s = std::sqrt(0.5);
		const Orvanta::Math::dvec3 z = Orvanta::Math::getColumn(record.light, 2);
		EXPECT_NEAR(z.x, std::sin(angles[layer]) * s, 1e-9);
		EXPECT_NEAR(z.y, -std::cos(angles[layer]) * s, 1e-9);
		EXPECT_NEAR(z.z, s, 1e-9);
		EXPECT_EQ(record.light.getTranslate(), Orvanta::Math::dvec3());
		EXPECT_TRUE(record.light_on_during);
		EXPECT_FALSE(record.light_on_after);
		EXPECT_EQ(record.light_usage, Orvanta::Viewport::NODE_LIGHT_USAGE_NODES);
		EXPECT_EQ(record.environment, GrabLightingLayerThread::ENVIRONMENT_TEXTURE);
	}

	// Each layer is a quarter: its last cell brings the whole to 0.25, 0.5, 0.75 and 1.
	ASSERT_EQ(progress.size(), 8u);
	EXPECT_EQ(progress[0], std::make_pair(0, 0.125f));
	EXPECT_EQ(progress[1], std::make_pair(0, 0.25f));
	EXPECT_EQ(progress[3], std::make_pair(1, 0.5f));
	EXPECT_EQ(progress[7], std::make_pair(3, 1.0f));
}

TEST(GrabLightingThread, FailedLayerFailsTheOutput)
{
	// Cells of width 0: no layer can make its textures.
	GrabLightingThread grab(GrabTest::quad_params(GrabTest::make_quad_node(0.5, 0.0), 2, 1, 0, 1));
	int finished = 0;
	QObject::connect(&grab, &FrameThread::finished, [&finished]() { ++finished; });
	grab.update();
	EXPECT_EQ(finished, 1);
	grab.update();
	EXPECT_EQ(finished, 1);
	EXPECT_FALSE(grab.get_image());
	EXPECT_EQ(grab.get_layer(), GrabLightingThread::NUM_LAYERS);
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(GrabLightingThread, AbortStopsTheLayerAndTheOutput)
{
	GrabLightingThread grab(GrabTest::quad_params(GrabTest::make_quad_node(0.5, 0.0), 2, 1, 4, 1));
	int cancelled = 0;
	QObject::connect(&grab, &FrameThread::cancelled, [&cancelled]() { ++cancelled; });
	grab.update();
	grab.abort();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_EQ(cancelled, 1);
	EXPECT_TRUE(grab.isStopped());
	EXPECT_EQ(grab.get_layer(), GrabLightingThread::NUM_LAYERS);
	EXPECT_FALSE(grab.get_image());
}

} // namespace

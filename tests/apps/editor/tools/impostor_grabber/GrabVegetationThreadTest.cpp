#include "tools/impostor_grabber/model/GrabVegetationNormalThread.h"
#include "tools/impostor_grabber/model/GrabVegetationTranslucenceThread.h"

#include "GrabTestSupport.h"
#include "LogCapture.h"

#include <Orvanta/Render.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using Impostors::GrabThreadTemplate;
using Impostors::GrabVegetationNormalThread;
using Impostors::GrabVegetationTranslucenceThread;
using Orvanta::Image;
using Orvanta::Render;
using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;

struct LitRender
{
	dmat4 light;
	bool light_on = false;
	bool shadows = false;
	float shadow_distance = 0.0f;
	int num_debug_materials = 0;
	std::string debug_material;
};

// Records the engine's state at each lit render (the lighting pass's event).
template <class Grab>
class LitProbe : public Grab
{
public:
	using Grab::Grab;
	std::vector<LitRender> renders;

protected:
	void setup_viewport() override
	{
		Grab::setup_viewport();
		this->viewport_->getEventBeginCompositeDeferred().connect([this]() {
			LitRender render;
			render.light = this->light_->getWorldTransform();
			render.light_on = this->light_->isEnabled();
			render.shadows = Render::isShadows();
			render.shadow_distance = Render::getShadowDistance();
			render.num_debug_materials = Render::getNumDebugMaterials();
			if (Render::getNumDebugMaterials() > 0)
				render.debug_material = Render::getDebugMaterial(0)->getPath().get();
			renders.push_back(render);
		});
	}
};

// Settings a vegetation render must hand back as it found them.
struct RenderSettingsScope
{
	Orvanta::Ptr<Orvanta::Material> marker =
		Orvanta::Material::createPass("Test::marker", [](const Orvanta::Material &, const Orvanta::PassIO &) {});

	RenderSettingsScope()
	{
		Render::setShadows(false);
		Render::setShadowDistance(123.0f);
		Render::clearDebugMaterials();
		Render::addDebugMaterial(marker);
	}
	~RenderSettingsScope()
	{
		Render::clearDebugMaterials();
		Render::resetSettings();
	}
	bool are_back() const
	{
		return !Render::isShadows() && Render::getShadowDistance() == 123.0f && Render::getNumDebugMaterials() == 1
			&& Render::getDebugMaterial(0) == marker;
	}
};

// One camera turned about Z and X, so that each of its axes points somewhere else in the world.
Impostors::MasterParams turned_camera_params(dmat4 &camera)
{
	Impostors::MasterParams params = GrabTest::quad_params(GrabTest::make_quad_node(0.5, 0.0), 1, 1, 4, 1);
	camera = Orvanta::Math::rotateZ(0.3) * Orvanta::Math::rotateX(0.7)
		* dmat4::translation(dvec3(0, 0, params.camera_distance));
	params.views[0].modelview = Orvanta::Math::inverse(camera);
	return params;
}

void expect_columns(const dmat4 &m, const dvec3 &x, const dvec3 &y, const dvec3 &z)
{
	const dvec3 expected[3] = {x, y, z};
	for (int column = 0; column < 3; ++column)
		for (int row = 0; row < 3; ++row)
			EXPECT_NEAR(m(row, column), expected[column][row], 1e-9) << row << ", " << column;
	EXPECT_EQ(m.getTranslate(), dvec3());
}

TEST(GrabVegetationNormalThread, FourLightsAlongTheCameraAxesWithTheirOwnSettings)
{
	RenderSettingsScope settings;
	dmat4 camera;
	LitProbe<GrabVegetationNormalThread> grab(turned_camera_params(camera));
	ASSERT_TRUE(GrabTest::run_to_end(grab));

	const dvec3 cx = Orvanta::Math::getColumn(camera, 0);
	const dvec3 cy = Orvanta::Math::getColumn(camera, 1);
	const dvec3 cz = Orvanta::Math::getColumn(camera, 2);
	ASSERT_EQ(grab.renders.size(), 4u);
	expect_columns(grab.renders[0].light, cz, cy, cx);
	expect_columns(grab.renders[1].light, cz, cy, cx * -1.0);
	expect_columns(grab.renders[2].light, cx, cz, cy);
	expect_columns(grab.renders[3].light, cx, cz, cy * -1.0);
	for (const LitRender &render : grab.renders)
	{
		EXPECT_TRUE(render.light_on);
		EXPECT_TRUE(render.shadows);
		EXPECT_EQ(render.shadow_distance, 6.0f);
		EXPECT_EQ(render.num_debug_materials, 1);
		EXPECT_EQ(render.debug_material, "Orvanta::debug_lights");
	}
	EXPECT_TRUE(settings.are_back());

	// The quad's normal (world +Z) is square to the camera's X axis and leans towards its +Y axis: the
	// lights along +Y and -Y differ, those along +X and -X do not.
	const Orvanta::Ptr<Image> atlas = grab.get_image();
	ASSERT_TRUE(atlas);
	ASSERT_NEAR(Orvanta::Math::dot(cx, dvec3(0, 0, 1)), 0.0, 1e-9);
	ASSERT_GT(Orvanta::Math::dot(cy, dvec3(0, 0, 1)), 0.5);
	const Image::PixelF middle = atlas->get2DF(2, 2);
	EXPECT_NEAR(middle.r, 0.5f, 1.0f / 255.0f);
	EXPECT_GT(middle.g, 0.6f);
	EXPECT_LT(middle.b, 1.0f);
	EXPECT_EQ(middle.a, 1.0f);
	EXPECT_EQ(atlas->getPixel(0, 0), 0u);
}

TEST(GrabVegetationTranslucenceThread, OneLightAlongTheCameraWithItsOwnSettings)
{
	RenderSettingsScope settings;
	dmat4 camera;
	LitProbe<GrabVegetationTranslucenceThread> grab(turned_camera_params(camera));
	ASSERT_TRUE(GrabTest::run_to_end(grab));

	ASSERT_EQ(grab.renders.size(), 1u);
	const LitRender &render = grab.renders[0];
	expect_columns(render.light, Orvanta::Math::getColumn(camera, 0), Orvanta::Math::getColumn(camera, 1),
		Orvanta::Math::getColumn(camera, 2));
	EXPECT_TRUE(render.light_on);
	EXPECT_FALSE(render.shadows);
	EXPECT_EQ(render.shadow_distance, 6.0f);
	EXPECT_EQ(render.debug_material, "Orvanta::debug_lights");
	EXPECT_TRUE(settings.are_back());
	ASSERT_TRUE(grab.get_image());
	EXPECT_GT(Image::alpha(grab.get_image()->getPixel(2, 2)), 0);
}

TEST(GrabVegetationThreads, MissingDebugLightsLeavesEveryCellUnrendered)
{
	struct Case
	{
		std::function<std::unique_ptr<GrabThreadTemplate>(const Impostors::MasterParams &)> make;
		const char *error;
	};
	const Case cases[] = {
		{[](const Impostors::MasterParams &p) { return std::make_unique<GrabVegetationNormalThread>(p); },
			"GrabVegetationNormalThread: can't find materials \"debug_lights\".\n"},
		{[](const Impostors::MasterParams &p) { return std::make_unique<GrabVegetationTranslucenceThread>(p); },
			"GrabVegetationTranslucenceThread: can't find materials \"debug_lights\".\n"},
	};
	const Impostors::MasterParams params = GrabTest::quad_params(GrabTest::make_quad_node(0.5, 0.0), 2, 1, 4, 1, 2);
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.error);
		{
			// With the material the middle of each cell is drawn: its absence below is the missing render.
			const std::unique_ptr<GrabThreadTemplate> drawn = c.make(params);
			ASSERT_TRUE(GrabTest::run_to_end(*drawn));
			ASSERT_TRUE(drawn->get_image());
			EXPECT_GT(Image::alpha(drawn->get_image()->getPixel(6, 2)), 0);
		}

		LogCapture log;
		GrabTest::ManualMaterialSwap removed("Orvanta::debug_lights", nullptr);
		const std::unique_ptr<GrabThreadTemplate> grab = c.make(params);
		ASSERT_TRUE(GrabTest::run_to_end(*grab));
		EXPECT_EQ(log.count(Orvanta::Log::LEVEL_ERROR, c.error), 2);
		EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, c.error));
		const Orvanta::Ptr<Image> atlas = grab->get_image();
		ASSERT_TRUE(atlas);
		for (int y = 0; y < atlas->getHeight(); ++y)
			for (int x = 0; x < atlas->getWidth(); ++x)
				ASSERT_EQ(atlas->getPixel(x, y), 0u) << x << ", " << y;
		EXPECT_EQ(Render::getNumDebugMaterials(), 0);
	}
}

} // namespace

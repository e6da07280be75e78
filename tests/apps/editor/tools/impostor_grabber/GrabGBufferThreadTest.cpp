#include "tools/impostor_grabber/model/GrabGBufferThread.h"

#include "GrabTestSupport.h"

#include <Orvanta/Render.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

using Impostors::GrabGBufferThread;
using Orvanta::Image;
using Orvanta::Render;

enum HookedEvent
{
	END_OPACITY_GBUFFER,
	END_SSRTGI,
	BEGIN_COMPOSITE_DEFERRED,
};

// What the viewport and the engine's settings look like while a cell renders.
class GBufferProbe : public GrabGBufferThread
{
public:
	using GrabGBufferThread::GrabGBufferThread;

	int end_opacity_gbuffer = -1;
	int end_ssrtgi = -1;
	int begin_composite_deferred = -1;
	int render_mode = -1;
	int skip_flags = -1;
	int view_format = -1;
	int ssrtgi_preset = -1;
	bool ssao = false;
	float cavity_radius = 0.0f;

protected:
	void render(const Orvanta::Ptr<Orvanta::Camera> &camera) override
	{
		end_opacity_gbuffer = viewport_->getEventEndOpacityGBuffer().size();
		end_ssrtgi = viewport_->getEventEndSSRTGI().size();
		begin_composite_deferred = viewport_->getEventBeginCompositeDeferred().size();
		render_mode = viewport_->getRenderMode();
		skip_flags = viewport_->getSkipFlags();
		view_format = view_texture_->getFormat();
		ssrtgi_preset = Render::getSSRTGIPreset();
		ssao = Render::isSSAO();
		cavity_radius = Render::getCavityRadius();
		GrabGBufferThread::render(camera);
	}
};

struct SavedSettings
{
	SavedSettings()
	{
		Render::setSSRTGIPreset(0);
		Render::setSSAO(false);
		Render::setSSAOIntensity(0.25f);
		Render::setSSRIntensity(0.5f);
		Render::setCavity(false);
		Render::setCavityIntensity(0.125f);
		Render::setCavityRadius(3.0f);
		Render::setCavityThreshold(0.75f);
	}
	~SavedSettings() { Render::resetSettings(); }

	static bool are_back()
	{
		return Render::getSSRTGIPreset() == 0 && !Render::isSSAO() && Render::getSSAOIntensity() == 0.25f
			&& Render::getSSRIntensity() == 0.5f && !Render::isCavity() && Render::getCavityIntensity() == 0.125f
			&& Render::getCavityRadius() == 3.0f && Render::getCavityThreshold() == 0.75f;
	}
};

TEST(GrabGBufferThread, ModesHookTheirEventRenderModeAlphaAndFormats)
{
	struct Case
	{
		int mode;
		HookedEvent event;
		int render_mode;
		bool separate_alpha;
		int view_format;
		int atlas_format;
		bool own_settings;
	};
	const int rgba = Orvanta::Texture::FORMAT_RGBA8;
	const int rgba_image = Image::FORMAT_RGBA8;
	const Case cases[] = {
		{0, END_OPACITY_GBUFFER, 1, false, rgba, rgba_image, false},
		{1, BEGIN_COMPOSITE_DEFERRED, 2, false, rgba, rgba_image, true},
		{2, END_OPACITY_GBUFFER, 1, false, rgba, rgba_image, false},
		{3, END_SSRTGI, 2, false, rgba, rgba_image, false},
		{4, END_OPACITY_GBUFFER, 1, true, rgba, rgba_image, false},
		{5, END_OPACITY_GBUFFER, 1, false, rgba, rgba_image, false},
		{6, BEGIN_COMPOSITE_DEFERRED, 2, false, rgba, rgba_image, true},
		{7, END_OPACITY_GBUFFER, 1, false, rgba, rgba_image, false},
		{8, END_OPACITY_GBUFFER, 1, true, Orvanta::Texture::FORMAT_R32F, Image::FORMAT_R32F, false},
	};
	const Orvanta::Ptr<Orvanta::Node> quad = GrabTest::make_quad_node(0.5, 0.0);
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.mode);
		SavedSettings settings;
		GrabTest::CountingPass pass;
		pass.states = {"grab_mode"};
		pass.parameters = {"impostor_plane_distance"};
		GrabTest::ManualMaterialSwap swap("Editor::impostor_grab_gbuffer_post", pass.function());

		GBufferProbe grab(GrabTest::quad_params(quad, 2, 1, 4, 2), c.mode);
		EXPECT_EQ(grab.is_separate_alpha(), c.separate_alpha);
		EXPECT_EQ(grab.get_view_texture_format(), c.view_format);
		EXPECT_EQ(grab.get_atlas_format(), c.atlas_format);
		ASSERT_TRUE(GrabTest::run_to_end(grab));

		EXPECT_EQ(grab.end_opacity_gbuffer, c.event == END_OPACITY_GBUFFER ? 1 : 0);
		EXPECT_EQ(grab.end_ssrtgi, c.event == END_SSRTGI ? 1 : 0);
		EXPECT_EQ(grab.begin_composite_deferred, c.event == BEGIN_COMPOSITE_DEFERRED ? 1 : 0);
		EXPECT_EQ(grab.render_mode, c.render_mode);
		EXPECT_EQ(grab.skip_flags, 2);
		EXPECT_EQ(grab.view_format, c.view_format);
		// The event fires in that render mode: once per cell, twice with the separate alpha.
		EXPECT_EQ(pass.calls, 2 * (c.separate_alpha ? 2 : 1));
		EXPECT_EQ(grab.ssrtgi_preset, c.own_settings ? Render::getNumSSRTGIPresetNames() - 1 : 0);
		EXPECT_EQ(grab.ssao, c.own_settings);
		EXPECT_EQ(grab.cavity_radius, c.own_settings ? 1.0f : 3.0f);
		EXPECT_TRUE(SavedSettings::are_back());

		const Orvanta::Ptr<Image> atlas = grab.get_image();
		ASSERT_TRUE(atlas);
		EXPECT_EQ(atlas->getFormat(), c.atlas_format);
		EXPECT_EQ(atlas->getWidth(), 8);
		EXPECT_EQ(atlas->getHeight(), 4);
	}
}

TEST(GrabGBufferThread, RealRenderFillsTheCellsFromTheGBuffer)
{
	// A quad half a unit towards the cameras: its depth is 0.5 short of the camera distance.
	const Orvanta::Ptr<Orvanta::Node> quad = GrabTest::make_quad_node(0.5, 0.5);
	const Impostors::MasterParams params = GrabTest::quad_params(quad, 2, 1, 8, 2);

	GrabGBufferThread albedo(params, GrabGBufferThread::MODE_ALBEDO);
	ASSERT_TRUE(GrabTest::run_to_end(albedo));
	GrabGBufferThread normal(params, GrabGBufferThread::MODE_NORMAL);
	ASSERT_TRUE(GrabTest::run_to_end(normal));
	GrabGBufferThread depth(params, GrabGBufferThread::MODE_DEPTH);
	ASSERT_TRUE(GrabTest::run_to_end(depth));

	for (int cell = 0; cell < 2; ++cell)
	{
		SCOPED_TRACE(cell);
		const int middle = cell * 8 + 4;
		const int corner = cell * 8;
		EXPECT_EQ(albedo.get_image()->getPixel(middle, 4), Orvanta::Material::DEFAULT_COLOR);
		EXPECT_EQ(albedo.get_image()->getPixel(corner, 0), 0u);
		// Facing the camera: the view-space normal (0, 0, 1).
		const Image::PixelF n = normal.get_image()->get2DF(middle, 4);
		EXPECT_NEAR(n.r, 0.5f, 1.0f / 255.0f);
		EXPECT_NEAR(n.g, 0.5f, 1.0f / 255.0f);
		EXPECT_EQ(n.b, 1.0f);
		EXPECT_EQ(n.a, 1.0f);
		EXPECT_NEAR(depth.get_image()->get2DF(middle, 4).r, -0.5f, 1e-4f);
		EXPECT_EQ(depth.get_image()->get2DF(corner, 0).r, 0.0f);
	}
}

TEST(GrabGBufferThread, GrabsSharingOneGBufferMakeTheAtlasesOfGrabsWithTheirOwn)
{
	const Orvanta::Ptr<Orvanta::Node> quad = GrabTest::make_quad_node(0.5, 0.5);
	Impostors::MasterParams own = GrabTest::quad_params(quad, 2, 1, 8, 2);
	Impostors::MasterParams shared = own;
	shared.gbuffer = std::make_shared<Orvanta::GBuffer>();
	// In the order of a job's outputs; the depth grab reads planes the others left behind.
	const int modes[] = {GrabGBufferThread::MODE_ALBEDO, GrabGBufferThread::MODE_DEPTH, GrabGBufferThread::MODE_NORMAL,
		GrabGBufferThread::MODE_SSAO};
	for (const int mode : modes)
	{
		SCOPED_TRACE(mode);
		GrabGBufferThread alone(own, mode);
		ASSERT_TRUE(GrabTest::run_to_end(alone));
		GrabGBufferThread sharing(shared, mode);
		ASSERT_TRUE(GrabTest::run_to_end(sharing));
		ASSERT_TRUE(alone.get_image());
		ASSERT_TRUE(sharing.get_image());
		const Image &a = *alone.get_image();
		const Image &b = *sharing.get_image();
		ASSERT_EQ(a.getFormat(), b.getFormat());
		ASSERT_EQ(a.getLayerSize(), b.getLayerSize());
		EXPECT_TRUE(std::equal(a.getPixels(), a.getPixels() + a.getLayerSize(), b.getPixels()));
		EXPECT_EQ(shared.gbuffer->width, 16);
	}
}

} // namespace

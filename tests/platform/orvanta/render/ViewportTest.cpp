#include "../LogCapture.h"
#include "GBufferFixtures.h"
#include "RenderFixtures.h"
#include "SceneNodesFixture.h"

#include <Orvanta/LightWorld.h>
#include <Orvanta/Materials.h>
#include <Orvanta/Render.h>
#include <Orvanta/RenderState.h>
#include <Orvanta/Renderer.h>
#include <Orvanta/Texture.h>
#include <Orvanta/Viewport.h>

#include <cmath>
#include <string>
#include <vector>

using Orvanta::Camera;
using Orvanta::GBuffer;
using Orvanta::LightWorld;
using Orvanta::Node;
using Orvanta::Object;
using Orvanta::Ptr;
using Orvanta::Vector;
using Orvanta::Viewport;
using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;
using Orvanta::Math::vec4;
using namespace gbuffer_fixtures;

namespace
{

const char *const ALBEDO = R"({"parameters": {"albedo_color": [1, 0.5, 0.25, 1]}})";

// A light travelling along +Y: straight at the faces the front camera sees.
Ptr<LightWorld> headOnLight(const vec4 &color)
{
	const Ptr<LightWorld> light = LightWorld::create(color);
	light->setWorldTransform(Orvanta::Math::rotateX(PI / 2));
	return light;
}

const GBuffer *currentGBuffer()
{
	return Orvanta::Renderer::getPostRenderTarget()->getGBuffer();
}

} // namespace

class ViewportTest : public SceneNodesFixture
{
protected:
	void SetUp() override
	{
		SceneNodesFixture::SetUp();
		Orvanta::Render::resetSettings();
		Orvanta::RenderState::saveState();
		Orvanta::RenderState::setViewport(0, 0, 32, 32);
		camera = Camera::create();
		camera->setModelview(frontView(5.0));
		camera->setProjection(ortho(1.0f, 0.01f, 10.0f));
	}
	void TearDown() override
	{
		Orvanta::RenderState::restoreState();
		Orvanta::Render::resetSettings();
		SceneNodesFixture::TearDown();
	}

	// Writes a file into the test's folder; its absolute path.
	std::string file(const char *name, const QByteArray &content) { return folder.write(name, content).toStdString(); }

	// A detached static mesh (the unit cube by default) drawing that material file.
	Ptr<Object> mesh(const std::string &material_path = std::string(), const dvec3 &at = dvec3(),
		Ptr<const Orvanta::Mesh> shape = nullptr)
	{
		const Ptr<Object> object = std::dynamic_pointer_cast<Object>(Node::create(Node::OBJECT_MESH_STATIC));
		object->setMesh(shape ? shape : makeCube());
		object->setTransform(dmat4::translation(at));
		if (!material_path.empty())
			object->setMaterialPaths({Orvanta::String(material_path.c_str())});
		return object;
	}

	// The G-buffer of one render of the nodes, as the first event's passes see it.
	GBuffer render(Viewport &viewport, const Vector<Ptr<Node>> &nodes)
	{
		GBuffer copy;
		const int id = viewport.getEventEndOpacityGBuffer().connect([&copy] {
			if (const GBuffer *g = currentGBuffer())
				copy = *g;
		});
		viewport.renderNodes(camera, nodes);
		viewport.getEventEndOpacityGBuffer().disconnect(id);
		return copy;
	}

	static vec4 colorOf(const std::string &material_path)
	{
		const uint32_t c = Orvanta::Materials::findMaterial(material_path.c_str())->getColor();
		return vec4(Orvanta::Image::red(c) / 255.0f, Orvanta::Image::green(c) / 255.0f, Orvanta::Image::blue(c) / 255.0f,
			Orvanta::Image::alpha(c) / 255.0f);
	}

	Ptr<Camera> camera;
};

TEST_F(ViewportTest, EventsFireInOrderPerRenderModeWithTheGBufferOnlyInsideThem)
{
	struct Case
	{
		int mode;
		std::vector<std::string> events;
		bool lit;
	};
	const Case cases[] = {
		{Viewport::RENDER_MODE_DEFAULT, {"end opacity", "end ssrtgi", "begin composite"}, true},
		{Viewport::RENDER_MODE_GBUFFER, {"end opacity"}, false},
		{Viewport::RENDER_MODE_NO_POSTPROCESS, {"end opacity", "end ssrtgi", "begin composite"}, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.mode);
		const Ptr<Viewport> viewport = Viewport::create();
		viewport->setRenderMode(c.mode);
		std::vector<std::string> fired;
		auto record = [&fired, &c](const char *name) {
			return [&fired, &c, name] {
				fired.push_back(name);
				const GBuffer *g = currentGBuffer();
				ASSERT_TRUE(g);
				EXPECT_EQ(g->width, 32);
				EXPECT_EQ(covered(*g).count, 16 * 16);
				// The lit plane is filled (alpha the coverage) outside the G-buffer-only mode.
				EXPECT_EQ(g->lit[g->index(16, 16)].w, c.lit ? 1.0f : 0.0f);
			};
		};
		viewport->getEventEndOpacityGBuffer().connect(record("end opacity"));
		viewport->getEventEndSSRTGI().connect(record("end ssrtgi"));
		viewport->getEventBeginCompositeDeferred().connect(record("begin composite"));
		EXPECT_FALSE(currentGBuffer());
		viewport->renderNode(camera, mesh());
		EXPECT_EQ(fired, c.events);
		EXPECT_FALSE(currentGBuffer());
		EXPECT_EQ(viewport->getNumRenders(), 1);
	}
}

TEST_F(ViewportTest, TheTextureGetsTheFinalColourWithTheCoverageAsAlpha)
{
	const std::string material = file("albedo.mat", ALBEDO);
	struct Case
	{
		int format;
		int mode;
		float tolerance;
	};
	const float byte = 0.5f / 255.0f + 1e-6f;
	const Case cases[] = {
		{Orvanta::Texture::FORMAT_RGBA8, Viewport::RENDER_MODE_DEFAULT, byte},
		{Orvanta::Texture::FORMAT_RGBA8, Viewport::RENDER_MODE_GBUFFER, byte},
		{Orvanta::Texture::FORMAT_R8, Viewport::RENDER_MODE_DEFAULT, byte},
		{Orvanta::Texture::FORMAT_R32F, Viewport::RENDER_MODE_NO_POSTPROCESS, 1e-6f},
		{Orvanta::Texture::FORMAT_RGBA16F, Viewport::RENDER_MODE_DEFAULT, 1e-3f},
		{Orvanta::Texture::FORMAT_RGBA16F, Viewport::RENDER_MODE_GBUFFER, 1e-3f},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << "format " << c.format << " mode " << c.mode);
		const Ptr<Viewport> viewport = Viewport::create();
		viewport->setRenderMode(c.mode);
		viewport->setNodeLightUsage(Viewport::NODE_LIGHT_USAGE_NODES);
		const Ptr<Orvanta::Texture> texture = Orvanta::Texture::create();
		// Wider than the viewport's own size: the texture's size is what counts.
		ASSERT_TRUE(texture->create2D(40, 20, c.format, 512));
		viewport->renderNodesTexture2D(camera, {mesh(material), headOnLight(vec4(0.5f, 0.5f, 0.5f, 1.0f))}, texture);
		// The lit colour is half the albedo under the half-white light; mode 1 leaves the albedo.
		const vec4 albedo = colorOf(material);
		const float scale = c.mode == Viewport::RENDER_MODE_GBUFFER ? 1.0f : 0.5f;
		const Orvanta::Image &image = texture->getImage();
		ASSERT_EQ(image.getWidth(), 40);
		ASSERT_EQ(image.getHeight(), 20);
		const Orvanta::Image::PixelF centre = image.get2DF(20, 10);
		EXPECT_NEAR(centre.r, albedo.x * scale, c.tolerance);
		EXPECT_EQ(image.get2DF(0, 0).r, 0.0f);
		if (image.getNumChannels() == 4)
		{
			EXPECT_NEAR(centre.g, albedo.y * scale, c.tolerance);
			EXPECT_NEAR(centre.b, albedo.z * scale, c.tolerance);
			EXPECT_EQ(centre.a, 1.0f);
			EXPECT_EQ(image.get2DF(0, 0).a, 0.0f);
		}
		// The cube covers the middle half of each side.
		EXPECT_GT(image.get2DF(10, 5).r, 0.0f);
		EXPECT_EQ(image.get2DF(9, 5).r, 0.0f);
		EXPECT_EQ(image.get2DF(10, 4).r, 0.0f);
	}
}

TEST_F(ViewportTest, NodeLightUsageChoosesTheDefaultLightOrTheEnabledLightsRendered)
{
	// From the +X, -Y side, level: the -Y face shows on the left, the +X face on the right.
	camera->setModelview(Orvanta::Math::inverse(
		dmat4::translation(dvec3(5, -5, 0)) * Orvanta::Math::rotateZ(PI / 4) * Orvanta::Math::rotateX(PI / 2)));
	camera->setProjection(ortho(1.0f, 0.01f, 20.0f));
	const Orvanta::RenderSettings defaults;
	const dvec3 to_default = Orvanta::Math::normalize(defaults.light_direction * -1.0);
	struct Case
	{
		const char *name;
		int usage;
		bool light_rendered;
		bool light_enabled;
		float right;
	};
	const Case cases[] = {
		{"the default light, the node light ignored", Viewport::NODE_LIGHT_USAGE_DEFAULT, true, true,
			static_cast<float>(to_default.x)},
		{"the node light from the +X side", Viewport::NODE_LIGHT_USAGE_NODES, true, true, 1.0f},
		{"a disabled light lights nothing", Viewport::NODE_LIGHT_USAGE_NODES, true, false, 0.0f},
		{"a light not rendered lights nothing", Viewport::NODE_LIGHT_USAGE_NODES, false, true, 0.0f},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		// Travelling along -X: its Z axis is the world's +X.
		const Ptr<LightWorld> light = LightWorld::create(vec4(1, 1, 1, 1));
		light->setWorldTransform(Orvanta::Math::rotateZ(PI / 2) * Orvanta::Math::rotateX(PI / 2));
		light->setEnabled(c.light_enabled);
		const Ptr<Viewport> viewport = Viewport::create();
		viewport->setNodeLightUsage(c.usage);
		Vector<Ptr<Node>> nodes = {mesh()};
		if (c.light_rendered)
			nodes.append(light);
		const GBuffer g = render(*viewport, nodes);
		const size_t left = g.index(10, 16);
		const size_t right = g.index(22, 16);
		ASSERT_TRUE(g.coverage[left] && g.coverage[right]);
		EXPECT_NEAR(g.lit[right].x, g.albedo[right].x * c.right, 1e-5f);
		// The far side from the light stays dark: no light reaches the -Y face.
		EXPECT_EQ(g.lit[left].x, 0.0f);
		EXPECT_TRUE(light->isEnabled() == c.light_enabled);
	}
}

TEST_F(ViewportTest, TheEnvironmentsMeanColourLightsEverySurfaceUnlessDebugLightsIsOn)
{
	QByteArray pixels;
	for (int v : {40, 80, 120, 255, 80, 160, 240, 255})
		pixels.append(static_cast<char>(v));
	const std::string sky = file("sky.texture", textureFile(2, 1, pixels));
	const std::string material = file("albedo.mat", ALBEDO);
	const Ptr<Viewport> viewport = Viewport::create();
	viewport->setNodeLightUsage(Viewport::NODE_LIGHT_USAGE_NODES); // no lights: the environment alone
	viewport->setEnvironmentTexturePath(sky.c_str());
	EXPECT_EQ(viewport->getEnvironmentTexturePath(), Orvanta::String(sky.c_str()));
	const Ptr<Object> cube = mesh(material);
	auto litAtCentre = [&] {
		const GBuffer g = render(*viewport, {cube});
		return g.lit[g.index(16, 16)];
	};
	const vec4 lit = litAtCentre();
	const vec4 albedo = colorOf(material);
	EXPECT_NEAR(lit.x, albedo.x * 60 / 255.0f, 1e-5f);
	EXPECT_NEAR(lit.y, albedo.y * 120 / 255.0f, 1e-5f);
	EXPECT_NEAR(lit.z, albedo.z * 180 / 255.0f, 1e-5f);

	const Ptr<Orvanta::Material> debug_lights = Orvanta::Materials::findManualMaterial("Orvanta::debug_lights");
	ASSERT_TRUE(debug_lights);
	Orvanta::Render::addDebugMaterial(debug_lights);
	EXPECT_EQ(litAtCentre(), vec4(0, 0, 0, 1));
	Orvanta::Render::clearDebugMaterials();

	// Read once per change of path: a new file is read, the same path again is not.
	const std::string grey = file("grey.texture", textureFile(1, 1, QByteArray("\xc8\xc8\xc8\xff", 4)));
	viewport->setEnvironmentTexturePath(grey.c_str());
	EXPECT_NEAR(litAtCentre().x, albedo.x * 200 / 255.0f, 1e-5f);
	file("grey.texture", textureFile(1, 1, QByteArray("\x10\x10\x10\xff", 4)));
	viewport->setEnvironmentTexturePath(grey.c_str());
	EXPECT_NEAR(litAtCentre().x, albedo.x * 200 / 255.0f, 1e-5f);

	// One that cannot be read lights nothing, and says so once.
	LogCapture log;
	viewport->setEnvironmentTexturePath(folder.file("missing.texture").toUtf8().constData());
	EXPECT_EQ(litAtCentre(), vec4(0, 0, 0, 1));
	EXPECT_EQ(litAtCentre(), vec4(0, 0, 0, 1));
	EXPECT_EQ(log.count(Orvanta::Log::LEVEL_WARNING, "Viewport: no environment light"), 1);
	viewport->setEnvironmentTexturePath(nullptr);
	EXPECT_TRUE(viewport->getEnvironmentTexturePath().empty());
	EXPECT_EQ(litAtCentre(), vec4(0, 0, 0, 1));
}

TEST_F(ViewportTest, MaterialsAreDrawnPreparedWithTheirAlphaTestedTextures)
{
	// The first render already draws the file's colour, never the grey of a material on its way.
	const std::string orange = file("orange.mat", ALBEDO);
	const Ptr<Viewport> viewport = Viewport::create();
	GBuffer g = render(*viewport, {mesh(orange)});
	ASSERT_TRUE(Orvanta::Materials::findMaterial(orange.c_str())->isPrepared());
	EXPECT_EQ(g.albedo[g.index(16, 16)], colorOf(orange));
	EXPECT_NE(colorOf(orange).y, colorOf(orange).x);

	// A material set on the object itself wins over its path's.
	const std::string green = file("green.mat", R"({"parameters": {"albedo_color": [0, 1, 0, 1]}})");
	const Ptr<Object> cube = mesh(orange);
	cube->setMaterial(Orvanta::Materials::loadMaterial(green.c_str()), 0);
	g = render(*viewport, {cube});
	EXPECT_EQ(g.albedo[g.index(16, 16)], vec4(0, 1, 0, 1));

	// Left texel opaque red, right texel transparent: the quad's right half is not drawn.
	const std::string texture = file("half.texture", textureFile(2, 1, QByteArray("\xff\x00\x00\xff\x00\x00\xff\x00", 8)));
	const std::string cutout = file("cutout.mat", QByteArray(R"({"textures": {"albedo": ")") + texture.c_str() + "\"}}");
	g = render(*viewport, {mesh(cutout, dvec3(), makeQuad())});
	const Extent e = covered(g);
	EXPECT_EQ(e.count, 8 * 16);
	EXPECT_EQ(e.min_x, 8);
	EXPECT_EQ(e.max_x, 15);
	EXPECT_EQ(g.albedo[g.index(10, 16)], vec4(1, 0, 0, 1));
}

TEST_F(ViewportTest, DisabledNodesAreRenderedWithTheirChildrenAndLightsAmongThem)
{
	const Ptr<Object> parent = addObject(Node::OBJECT_MESH_STATIC, 1, dvec3(-0.5, 0, 0));
	const Ptr<Object> child = std::dynamic_pointer_cast<Object>(Node::create(Node::OBJECT_MESH_STATIC));
	child->setMesh(makeCube());
	child->setTransform(dmat4::translation(dvec3(1, 0, 0)));
	Orvanta::NodePlace place;
	place.parent = 1;
	ASSERT_TRUE(Orvanta::World::addNode(child, 2, place));
	const Ptr<LightWorld> light = headOnLight(vec4(1, 1, 1, 1));
	place.parent = 2;
	ASSERT_TRUE(Orvanta::World::addNode(light, 3, place));
	parent->setEnabled(false);
	child->setEnabled(false);

	const Ptr<Viewport> viewport = Viewport::create();
	viewport->setNodeLightUsage(Viewport::NODE_LIGHT_USAGE_NODES);
	const GBuffer g = render(*viewport, {parent});
	const Extent e = covered(g);
	EXPECT_EQ(e.count, 32 * 16);
	EXPECT_EQ(e.min_x, 0);
	EXPECT_EQ(e.max_x, 31);
	// Both cubes are lit by the light under the child.
	EXPECT_GT(g.lit[g.index(4, 16)].x, 0.5f);
	EXPECT_GT(g.lit[g.index(28, 16)].x, 0.5f);
	EXPECT_FALSE(parent->isEnabled());
	EXPECT_FALSE(child->isEnabled());
}

TEST_F(ViewportTest, OneGBufferServesRendersOfTheSameSize)
{
	const Ptr<Viewport> viewport = Viewport::create();
	std::vector<const uint8_t *> planes;
	viewport->getEventEndOpacityGBuffer().connect([&planes] { planes.push_back(currentGBuffer()->coverage.data()); });
	const Ptr<Object> cube = mesh();
	viewport->renderNode(camera, cube);
	viewport->renderNode(camera, cube);
	ASSERT_EQ(planes.size(), 2u);
	EXPECT_EQ(planes[0], planes[1]);
	// Nothing of the last render is left in the planes it reuses.
	const GBuffer empty = render(*viewport, {});
	EXPECT_EQ(covered(empty).count, 0);
	for (size_t i = 0; i < empty.lit.size(); ++i)
		ASSERT_TRUE(empty.lit[i] == vec4() && empty.albedo[i] == vec4() && empty.depth[i] == 0.0f) << i;
	// Another size gets planes of its own size, nothing left of the last render.
	Orvanta::RenderState::setViewport(0, 0, 8, 4);
	const GBuffer g = render(*viewport, {});
	EXPECT_EQ(g.coverage.size(), 32u);
	EXPECT_EQ(covered(g).count, 0);
}

TEST_F(ViewportTest, BadInputRendersNothingAndSaysWhy)
{
	const Ptr<Viewport> viewport = Viewport::create();
	int events = 0;
	viewport->getEventEndOpacityGBuffer().connect([&events] { ++events; });
	const Ptr<Object> cube = mesh();
	LogCapture log;

	viewport->renderNode(nullptr, cube);
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "Viewport: can't render without a camera\n"));
	viewport->renderNodeTexture2D(camera, cube, nullptr);
	viewport->renderNodeTexture2D(camera, cube, Orvanta::Texture::create());
	EXPECT_EQ(log.count(Orvanta::Log::LEVEL_ERROR, "Viewport: can't render into an empty texture\n"), 2);
	Orvanta::RenderState::setViewport(0, 0, 0, 0);
	viewport->renderNode(camera, cube);
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "Viewport: can't render at 0 x 0\n"));
	EXPECT_EQ(events, 0);
	EXPECT_EQ(viewport->getNumRenders(), 0);

	// A null node among the nodes is passed over; no nodes at all is an empty picture.
	Orvanta::RenderState::setViewport(0, 0, 32, 32);
	EXPECT_EQ(covered(render(*viewport, {nullptr, cube})).count, 16 * 16);
	EXPECT_EQ(covered(render(*viewport, {})).count, 0);
	EXPECT_EQ(events, 2);
}

namespace
{

// Every plane of two G-buffers, entry by entry.
void expectSameGBuffer(const GBuffer &a, const GBuffer &b)
{
	ASSERT_EQ(a.width, b.width);
	ASSERT_EQ(a.height, b.height);
	EXPECT_TRUE(a.coverage == b.coverage);
	EXPECT_TRUE(a.depth == b.depth);
	EXPECT_TRUE(a.normal == b.normal);
	EXPECT_TRUE(a.albedo == b.albedo);
	EXPECT_TRUE(a.shading == b.shading);
	EXPECT_TRUE(a.baked_ao == b.baked_ao);
	EXPECT_TRUE(a.ssao == b.ssao);
	EXPECT_TRUE(a.translucence == b.translucence);
	EXPECT_TRUE(a.lit == b.lit);
}

std::vector<uint8_t> bytesOf(const Orvanta::Texture &texture)
{
	const Orvanta::Image &image = texture.getImage();
	return std::vector<uint8_t>(image.getPixels(), image.getPixels() + image.getLayerSize());
}

} // namespace

TEST_F(ViewportTest, ARenderFilledOnItsOwnThreadGivesTheSamePictureAsOneInAPiece)
{
	// Odd sizes, sizes with fewer rows than the renderer has bands and one row or column alone.
	struct Case
	{
		int width;
		int height;
	};
	const Case cases[] = {{1, 1}, {1, 9}, {9, 1}, {3, 2}, {7, 5}, {33, 17}, {64, 64}, {129, 250}, {301, 97}};
	const std::string material = file("albedo.mat", ALBEDO);
	const Ptr<Object> near_cube = mesh(material, dvec3(0.3, -0.5, 0.2));
	const Ptr<Object> far_cube = mesh(std::string(), dvec3(-0.4, 0.5, -0.3));
	const Vector<Ptr<Node>> nodes{near_cube, far_cube, headOnLight(vec4(0.5f, 0.75f, 1.0f, 1.0f))};
	camera->setModelview(Orvanta::Math::inverse(
		dmat4::translation(dvec3(2.0, -4.0, 1.5)) * Orvanta::Math::rotateZ(0.4) * Orvanta::Math::rotateX(1.2)));
	camera->setProjection(perspective(60.0, 0.1, 20.0));
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
		GBuffer planes[2];
		std::vector<uint8_t> pixels[2];
		for (int threaded = 0; threaded < 2; ++threaded)
		{
			const Ptr<Viewport> viewport = Viewport::create();
			viewport->setRenderMode(Viewport::RENDER_MODE_NO_POSTPROCESS);
			viewport->setNodeLightUsage(Viewport::NODE_LIGHT_USAGE_NODES);
			GBuffer &seen = planes[threaded];
			viewport->getEventEndOpacityGBuffer().connect([&seen] { seen = *currentGBuffer(); });
			const Ptr<Orvanta::Texture> texture = Orvanta::Texture::create();
			ASSERT_TRUE(texture->create2D(c.width, c.height, Orvanta::Texture::FORMAT_RGBA16F, 512));
			if (threaded)
			{
				ASSERT_TRUE(viewport->startRenderNodesTexture2D(camera, nodes, texture));
				EXPECT_TRUE(viewport->isRendering());
				viewport->finishRender();
				EXPECT_FALSE(viewport->isRendering());
			}
			else
				viewport->renderNodesTexture2D(camera, nodes, texture);
			EXPECT_EQ(viewport->getNumRenders(), 1);
			pixels[threaded] = bytesOf(*texture);
		}
		expectSameGBuffer(planes[0], planes[1]);
		EXPECT_TRUE(pixels[0] == pixels[1]);
		// Something of both cubes and of the empty background is in every picture of some size.
		if (c.width * c.height >= 64 * 64)
		{
			const int count = covered(planes[0]).count;
			EXPECT_GT(count, 0);
			EXPECT_LT(count, c.width * c.height);
		}
	}
}

TEST_F(ViewportTest, AStartedRenderShowsTheNodesAsTheyWereAtItsStartAndFiresItsEventsWhenFinished)
{
	const Ptr<Viewport> viewport = Viewport::create();
	int events = 0;
	GBuffer seen;
	viewport->getEventEndOpacityGBuffer().connect([&] {
		++events;
		seen = *currentGBuffer();
	});
	const Ptr<Object> cube = mesh();
	ASSERT_TRUE(viewport->startRenderNode(camera, cube));
	// The node moves out of the picture, the size and the mode change: none of it reaches this render.
	cube->setTransform(dmat4::translation(dvec3(50.0, 0.0, 0.0)));
	Orvanta::RenderState::setViewport(0, 0, 8, 8);
	viewport->setRenderMode(Viewport::RENDER_MODE_GBUFFER);
	EXPECT_EQ(events, 0);
	EXPECT_FALSE(currentGBuffer());
	EXPECT_EQ(viewport->getNumRenders(), 0);
	viewport->finishRender();
	EXPECT_EQ(events, 1);
	EXPECT_EQ(seen.width, 32);
	EXPECT_EQ(covered(seen).count, 16 * 16);
	// Filled for the mode of the start (lit), though the events of the new mode's render are fewer.
	EXPECT_EQ(seen.lit[seen.index(16, 16)].w, 1.0f);
	EXPECT_FALSE(viewport->isRenderReady());
	viewport->finishRender();
	EXPECT_EQ(events, 1);

	// A second start finishes the first one; a render in a piece does too.
	Orvanta::RenderState::setViewport(0, 0, 32, 32);
	cube->setTransform(dmat4());
	ASSERT_TRUE(viewport->startRenderNode(camera, cube));
	ASSERT_TRUE(viewport->startRenderNode(camera, cube));
	EXPECT_EQ(events, 2);
	viewport->renderNode(camera, cube);
	EXPECT_EQ(events, 4);
	EXPECT_FALSE(viewport->isRendering());
	EXPECT_EQ(viewport->getNumRenders(), 4);
}

TEST_F(ViewportTest, AStartedRenderThatCannotBeFinishedLeavesEverythingAsItWas)
{
	const Ptr<Object> cube = mesh();
	int events = 0;
	{
		// Gone with its render on the way: the rows end, no event fires.
		const Ptr<Viewport> viewport = Viewport::create();
		viewport->getEventEndOpacityGBuffer().connect([&events] { ++events; });
		ASSERT_TRUE(viewport->startRenderNode(camera, cube));
	}
	EXPECT_EQ(events, 0);

	// A texture remade at another size meanwhile is not written past its end.
	const Ptr<Viewport> viewport = Viewport::create();
	const Ptr<Orvanta::Texture> texture = Orvanta::Texture::create();
	ASSERT_TRUE(texture->create2D(32, 32, Orvanta::Texture::FORMAT_RGBA8, 512));
	ASSERT_TRUE(viewport->startRenderNodeTexture2D(camera, cube, texture));
	ASSERT_TRUE(texture->create2D(4, 4, Orvanta::Texture::FORMAT_RGBA8, 512));
	texture->fill(vec4(0.0f, 1.0f, 0.0f, 1.0f));
	const std::vector<uint8_t> before = bytesOf(*texture);
	LogCapture log;
	viewport->finishRender();
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "Viewport: the texture changed its size during the render\n"));
	EXPECT_TRUE(bytesOf(*texture) == before);

	// What the renders in a piece refuse, a start refuses with the same words and starts nothing.
	EXPECT_FALSE(viewport->startRenderNode(nullptr, cube));
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "Viewport: can't render without a camera\n"));
	EXPECT_FALSE(viewport->startRenderNodeTexture2D(camera, cube, Orvanta::Texture::create()));
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "Viewport: can't render into an empty texture\n"));
	Orvanta::RenderState::setViewport(0, 0, 0, 3);
	EXPECT_FALSE(viewport->startRenderNode(camera, cube));
	EXPECT_TRUE(log.contains(Orvanta::Log::LEVEL_ERROR, "Viewport: can't render at 0 x 3\n"));
	EXPECT_FALSE(viewport->isRendering());
}

TEST_F(ViewportTest, ViewportsGivenOneGBufferRenderInTurnIntoTheSamePlanes)
{
	const auto shared = std::make_shared<GBuffer>();
	const Ptr<Viewport> first = Viewport::create();
	const Ptr<Viewport> second = Viewport::create();
	first->setGBuffer(shared);
	second->setGBuffer(shared);
	std::vector<const GBuffer *> seen;
	std::vector<int> counts;
	for (const Ptr<Viewport> &viewport : {first, second})
		viewport->getEventEndOpacityGBuffer().connect([&] {
			seen.push_back(currentGBuffer());
			counts.push_back(covered(*currentGBuffer()).count);
		});
	const Ptr<Object> cube = mesh();
	ASSERT_TRUE(first->startRenderNode(camera, cube));
	first->finishRender();
	const uint8_t *planes = shared->coverage.data();
	// The second draws nothing: the first one's cube must not be left in the shared planes.
	second->renderNodes(camera, {});
	EXPECT_EQ(shared->coverage.data(), planes);
	EXPECT_EQ(seen, (std::vector<const GBuffer *>{shared.get(), shared.get()}));
	EXPECT_EQ(counts, (std::vector<int>{16 * 16, 0}));

	// Given back its own, a viewport no longer touches the shared one.
	first->setGBuffer(nullptr);
	first->renderNode(camera, cube);
	EXPECT_NE(seen.back(), shared.get());
	EXPECT_EQ(covered(*shared).count, 0);
}

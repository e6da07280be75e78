#include "render/FacingQuads.h"

#include "GBufferFixtures.h"
#include "RenderFixtures.h"
#include "SceneNodesFixture.h"

#include <Orvanta/Materials.h>
#include <Orvanta/ObjectBillboards.h>
#include <Orvanta/ObjectGrass.h>
#include <Orvanta/RenderState.h>
#include <Orvanta/RenderStats.h>
#include <Orvanta/Renderer.h>
#include <Orvanta/Viewport.h>

#include <cmath>
#include <string>

using Orvanta::FacingQuads;
using Orvanta::FacingView;
using Orvanta::Image;
using Orvanta::Node;
using Orvanta::ObjectBillboards;
using Orvanta::ObjectGrass;
using Orvanta::Ptr;
using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;
using Orvanta::Math::vec4;
using namespace gbuffer_fixtures;

namespace
{

// Two views side by side: red for column 0, seen from the node's +Y side, and blue for column 1, seen
// from its -Y side.
const QByteArray RED_BLUE("\xff\x00\x00\xff\x00\x00\xff\xff", 8);
// The same with the blue view cut out entirely.
const QByteArray RED_NOTHING("\xff\x00\x00\xff\x00\x00\xff\x00", 8);

class FacingQuadsTest : public SceneNodesFixture
{
protected:
	// A material drawing that 2 x 1 atlas as two columns of one row.
	std::string atlasMaterial(const char *name, const QByteArray &pixels)
	{
		const std::string texture =
			folder.write(QString::fromLatin1(name) + ".texture", textureFile(2, 1, pixels)).toStdString();
		const std::string path = folder
									 .write(QString::fromLatin1(name) + ".mat",
										 QByteArray(R"({"textures": {"albedo": ")") + texture.c_str()
											 + R"("}, "parameters": {"phi": 2, "theta": 1}})")
									 .toStdString();
		Orvanta::Materials::loadMaterial(path.c_str())->setParameterFloat("phi", 2.0f);
		return path;
	}

	Ptr<ObjectBillboards> addBillboards(int id, const std::string &material, float size)
	{
		const Ptr<ObjectBillboards> billboards = add<ObjectBillboards>(Node::OBJECT_BILLBOARDS, id);
		billboards->addBillboard(size, size);
		billboards->setMaterialPaths({Orvanta::String(material.c_str())});
		return billboards;
	}

	// The centre pixel of a render of the world's items.
	uint32_t centre(const Orvanta::Camera &camera)
	{
		Image image(64, 48);
		Orvanta::Renderer::render(camera, scene.getItems(), image);
		return image.getPixel(32, 24);
	}
};

bool reddish(uint32_t c)
{
	return Image::red(c) > 40 && Image::green(c) == 0 && Image::blue(c) == 0;
}

bool bluish(uint32_t c)
{
	return Image::blue(c) > 40 && Image::red(c) == 0 && Image::green(c) == 0;
}

} // namespace

TEST(FacingQuadsCell, TheColumnFollowsTheAzimuthAboutZAndTheRowTheElevation)
{
	const double up30 = std::tan(30.0 * PI / 180.0);
	const struct
	{
		const char *name;
		dvec3 direction;
		int columns;
		int rows;
		int column;
		int row;
	} cases[] = {
		{"+Y", dvec3(0, 1, 0), 4, 3, 0, 0},
		{"+X", dvec3(1, 0, 0), 4, 3, 1, 0},
		{"-Y", dvec3(0, -1, 0), 4, 3, 2, 0},
		{"-X", dvec3(-1, 0, 0), 4, 3, 3, 0},
		{"nearest column past the last wraps to 0", dvec3(-0.1, 1, 0), 4, 3, 0, 0},
		{"nearer +X than +Y", dvec3(1, 0.8, 0), 4, 3, 1, 0},
		{"two columns, -Y", dvec3(0, -3, 0), 2, 1, 1, 0},
		{"30 degrees up", dvec3(0, 1, up30), 4, 3, 0, 1},
		{"straight down from above", dvec3(0, 0, 1), 4, 3, 0, 2},
		{"from below", dvec3(1, 0, -1), 4, 3, 1, 0},
		{"no grid", dvec3(-1, 0, 1), 0, 0, 0, 0},
	};
	for (const auto &c : cases)
	{
		const FacingQuads::Cell cell = FacingQuads::cellOf(c.direction, c.columns, c.rows);
		EXPECT_EQ(cell.column, c.column) << c.name;
		EXPECT_EQ(cell.row, c.row) << c.name;
	}
}

TEST(FacingQuadsCell, TheCellIsSeenInTheNodesFrameAndTheGridComesFromTheMaterial)
{
	// Turned a quarter about Z, the node's +Y side faces the world's -X.
	const Ptr<ObjectBillboards> billboards = ObjectBillboards::create();
	billboards->setTransform(dmat4::translation(dvec3(10, 0, 0)) * Orvanta::Math::rotateZ(PI / 2));
	billboards->addBillboard(1, 1);
	const Ptr<FacingQuads> quads = FacingQuads::of(*billboards);
	ASSERT_NE(quads, nullptr);
	quads->setAtlas(4, 1);
	FacingView view;
	view.eye = dvec3(0, 0, 0);
	view.forward = dvec3(1, 0, 0);
	EXPECT_EQ(quads->cell(view).column, 0);
	// An orthographic view stands where its direction says, wherever its eye is.
	view.orthographic = true;
	view.forward = dvec3(0, -1, 0);
	EXPECT_EQ(quads->cell(view).column, 1) << "looking along -Y sees the node's local +X side";

	const struct
	{
		float phi;
		float theta;
		int columns;
		int rows;
	} grids[] = {{0, 0, 1, 1}, {8, 4, 8, 4}, {0.5f, -2, 1, 1}, {2.6f, 1, 3, 1}, {NAN, 1e9f, 1, FacingQuads::MAX_CELLS}};
	for (const auto &g : grids)
	{
		Orvanta::Material material(Orvanta::String("grid.mat"));
		if (g.phi != 0)
			material.setParameterFloat("phi", g.phi);
		if (g.theta != 0)
			material.setParameterFloat("theta", g.theta);
		quads->setAtlas(&material);
		EXPECT_EQ(quads->getColumns(), g.columns) << g.phi;
		EXPECT_EQ(quads->getRows(), g.rows) << g.theta;
	}
	EXPECT_EQ(FacingQuads::of(*Node::create(Node::OBJECT_MESH_STATIC)), nullptr);
}

TEST_F(FacingQuadsTest, TheViewportShowsTheAtlasCellOfEachSideAndTheFlatColourUntilPrepared)
{
	const std::string material = atlasMaterial("red_blue", RED_BLUE);
	const Ptr<ObjectBillboards> billboards = addBillboards(1, material, 2.0f);
	scene.update();
	const Orvanta::Camera from_plus_y = cameraAt(dvec3(0, 5, 0));
	const Orvanta::Camera from_minus_y = cameraAt(dvec3(0, -5, 0));

	const uint32_t unprepared = centre(from_plus_y);
	EXPECT_NE(unprepared, Orvanta::RenderSettings().background);
	EXPECT_EQ(Image::red(unprepared), Image::green(unprepared)) << "the default grey";
	EXPECT_EQ(Image::red(unprepared), Image::blue(unprepared));

	Orvanta::Materials::flushShadersCompiling();
	EXPECT_TRUE(scene.refreshColors());
	EXPECT_TRUE(reddish(centre(from_plus_y))) << std::hex << centre(from_plus_y);
	EXPECT_TRUE(bluish(centre(from_minus_y))) << std::hex << centre(from_minus_y);
	// Turning the node turns its views with it: its -Y side now faces the world's +Y.
	billboards->setTransform(Orvanta::Math::rotateZ(PI));
	scene.update();
	EXPECT_TRUE(bluish(centre(from_plus_y)));

	// The quads count as the surface's triangles, and pick their node.
	Image image(64, 48);
	Orvanta::RenderStats stats;
	Orvanta::Renderer::render(from_plus_y, scene.getItems(), image, Orvanta::RenderSettings(), &stats);
	EXPECT_EQ(stats.getTriangles(0, 0), 2);
	EXPECT_EQ(Orvanta::Renderer::pick(from_plus_y, scene.getItems(), 32, 24, 64, 48), 1);
	EXPECT_EQ(Orvanta::Renderer::pick(from_plus_y, scene.getItems(), 2, 2, 64, 48), -1);
}

TEST_F(FacingQuadsTest, TexelsOfNoAlphaAreNotDrawnAndWhatLiesBehindShowsThrough)
{
	const std::string material = atlasMaterial("cut", RED_NOTHING);
	addBillboards(1, material, 2.0f);
	addObject(Node::OBJECT_MESH_STATIC, 2, dvec3(0, 3, 0));
	scene.update();
	Orvanta::Materials::flushShadersCompiling();
	scene.refreshColors();
	const uint32_t grey = centre(cameraAt(dvec3(0, -5, 0)));
	EXPECT_EQ(Image::red(grey), Image::blue(grey)) << "the cube behind the cut-out billboard";
	EXPECT_NE(grey, Orvanta::RenderSettings().background);
}

TEST_F(FacingQuadsTest, TheGBufferOfAViewportShowsTheCellItsCameraSees)
{
	Orvanta::RenderState::saveState();
	Orvanta::RenderState::setViewport(0, 0, 32, 32);
	const std::string material = atlasMaterial("red_blue", RED_BLUE);
	const Ptr<ObjectBillboards> billboards = addBillboards(1, material, 1.0f);
	const Ptr<Orvanta::Viewport> viewport = Orvanta::Viewport::create();
	const Ptr<Orvanta::Camera> camera = Orvanta::Camera::create();
	camera->setProjection(ortho(1.0f, 0.01f, 10.0f));

	const auto albedoAtCentre = [&](const dmat4 &modelview) {
		camera->setModelview(modelview);
		Orvanta::GBuffer copy;
		const int id = viewport->getEventEndOpacityGBuffer().connect([&copy] {
			if (const Orvanta::GBuffer *g = Orvanta::Renderer::getPostRenderTarget()->getGBuffer())
				copy = *g;
		});
		viewport->renderNodes(camera, {billboards});
		viewport->getEventEndOpacityGBuffer().disconnect(id);
		const Extent e = covered(copy);
		EXPECT_EQ(e.count, 16 * 16) << "a unit quad is half the view's width and height";
		return copy.albedo[copy.index(16, 16)];
	};
	EXPECT_EQ(albedoAtCentre(frontView(5.0)), vec4(0, 0, 1, 1)) << "from -Y";
	EXPECT_EQ(albedoAtCentre(frontView(5.0) * Orvanta::Math::rotateZ(PI)), vec4(1, 0, 0, 1)) << "from +Y";
	Orvanta::RenderState::restoreState();
}

TEST_F(FacingQuadsTest, OwnBoundsHoldTheQuadsWhicheverWayTheyTurn)
{
	// Billboards: the sphere of each quad's half diagonal, scaled by the node's largest axis.
	const Ptr<ObjectBillboards> billboards = ObjectBillboards::create();
	dmat4 transform = dmat4::translation(dvec3(1, 2, 3));
	transform(0, 0) = 2.0;
	billboards->setTransform(transform);
	EXPECT_FALSE(billboards->getWorldBoundSphere().isValid()) << "no billboard, no bounds";
	billboards->addBillboard(1, 1);
	const Orvanta::Math::WorldBoundSphere sphere = billboards->getWorldBoundSphere();
	ASSERT_TRUE(sphere.isValid());
	EXPECT_NEAR(sphere.center.x, 1.0, 1e-6);
	EXPECT_NEAR(sphere.center.y, 2.0, 1e-6);
	EXPECT_NEAR(sphere.center.z, 3.0, 1e-6);
	EXPECT_NEAR(sphere.radius, std::sqrt(3.0) * std::sqrt(2.0), 1e-9);
	const Orvanta::Math::WorldBoundBox box = billboards->getHierarchyWorldBoundBox(false);
	EXPECT_NEAR(box.max.z, 3 + std::sqrt(2.0), 1e-9);
	// An impostor's material gives the world width of its views: the unit billboard grows to it.
	const auto impostor = std::make_shared<Orvanta::Material>(Orvanta::String("impostor.mat"));
	impostor->setParameterFloat("size", 4.0f);
	billboards->setMaterial(impostor, 0);
	EXPECT_NEAR(billboards->getWorldBoundSphere().radius, 4.0 * std::sqrt(3.0) * std::sqrt(2.0), 1e-6);

	// Grass: its blades, standing on the plane and turning about Z, moved with the node.
	const Ptr<ObjectGrass> grass = ObjectGrass::create();
	grass->setSizeX(4.0f);
	grass->setSizeY(2.0f);
	grass->setMinHeight(vec4(1, 1, 1, 1), vec4());
	grass->setMaxHeight(vec4(1, 1, 1, 1), vec4());
	grass->setAspect(vec4(0.5f, 0.5f, 0.5f, 0.5f), vec4());
	grass->setTransform(dmat4::translation(dvec3(0, 0, 10)));
	const Orvanta::Math::WorldBoundBox grass_box = grass->getHierarchyWorldBoundBox(true);
	ASSERT_TRUE(grass_box.isValid());
	EXPECT_DOUBLE_EQ(grass_box.min.z, 10.0);
	EXPECT_DOUBLE_EQ(grass_box.max.z, 11.0);
	EXPECT_GE(grass_box.min.x, -2.25);
	EXPECT_LE(grass_box.max.x, 2.25);
	EXPECT_GT(grass_box.max.x - grass_box.min.x, 3.0);
	EXPECT_TRUE(grass->getWorldBoundSphere().isValid());
	grass->setEnabled(false);
	EXPECT_FALSE(grass->getHierarchyWorldBoundBox(true).isValid());
	EXPECT_TRUE(grass->getWorldBoundSphere().isValid()) << "a node's own bounds count it enabled or not";
}

TEST_F(FacingQuadsTest, GrassStandsUprightFacingTheCamera)
{
	const Ptr<ObjectGrass> grass = add<ObjectGrass>(Node::OBJECT_GRASS, 1);
	grass->setSizeX(2.0f);
	grass->setSizeY(2.0f);
	grass->setDensity(4.0f);
	scene.update();
	ASSERT_EQ(scene.getItems().size(), 1);
	// The blades turn to whichever side the camera stands on.
	EXPECT_GT(drawnPixels(cameraAt(dvec3(0, -6, 0.5))), 0);
	EXPECT_GT(drawnPixels(cameraAt(dvec3(6, 0.1, 0.5))), 0);
	Image image(64, 48);
	Orvanta::RenderStats stats;
	Orvanta::Renderer::render(cameraAt(dvec3(0, -30, 0.5)), scene.getItems(), image, Orvanta::RenderSettings(), &stats);
	EXPECT_EQ(stats.getTriangles(0, 0), 2 * 16) << "16 blades, all in view";

	grass->setEnabled(false, 0);
	scene.update();
	EXPECT_EQ(drawnPixels(cameraAt(dvec3(0, -6, 0.5))), 0);
}

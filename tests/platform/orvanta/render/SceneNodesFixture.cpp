#include "SceneNodesFixture.h"

#include "RenderFixtures.h"

#include <Orvanta/Materials.h>
#include <Orvanta/RenderStats.h>
#include <Orvanta/Renderer.h>
#include <Orvanta/World.h>

namespace
{

const char *const CUBE_MESH = R"({"vertices": [-0.5, -0.5, -0.5, 0.5, -0.5, -0.5, 0.5, 0.5, -0.5, -0.5, 0.5, -0.5,
	-0.5, -0.5, 0.5, 0.5, -0.5, 0.5, 0.5, 0.5, 0.5, -0.5, 0.5, 0.5],
	"indices": [0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5]})";

} // namespace

void SceneNodesFixture::SetUp()
{
	cube_path = folder.write(QStringLiteral("cube.mesh"), CUBE_MESH);
	folder.write(QStringLiteral("empty.world"), R"({"nodes": []})");
	reloadEmptyWorld();
}

void SceneNodesFixture::TearDown()
{
	Orvanta::World::unload();
	Orvanta::Materials::shutdown();
}

void SceneNodesFixture::reloadEmptyWorld()
{
	Orvanta::World::unload();
	Orvanta::String error;
	ASSERT_TRUE(Orvanta::World::load(folder.file(QStringLiteral("empty.world")).toUtf8().constData(), &error))
		<< error.get();
}

Orvanta::Ptr<Orvanta::Object> SceneNodesFixture::addObject(int type, int id, const Orvanta::Math::dvec3 &at)
{
	const Orvanta::Ptr<Orvanta::Object> object = add<Orvanta::Object>(type, id, at);
	if (object)
		object->setMesh(makeCube());
	return object;
}

void SceneNodesFixture::renderAndRecord(const Orvanta::Camera &camera, long long frame)
{
	Orvanta::Image image(64, 48);
	Orvanta::RenderStats stats;
	Orvanta::Renderer::render(camera, scene.getItems(), image, Orvanta::RenderSettings(), &stats);
	scene.recordStats(stats, frame);
}

int SceneNodesFixture::drawnPixels(const Orvanta::Camera &camera) const
{
	Orvanta::Image image(64, 48);
	const Orvanta::RenderSettings settings;
	Orvanta::Renderer::render(camera, scene.getItems(), image, settings);
	int drawn = 0;
	for (int y = 0; y < image.getHeight(); ++y)
		for (int x = 0; x < image.getWidth(); ++x)
			drawn += image.getPixel(x, y) != settings.background;
	return drawn;
}

Orvanta::Ptr<const Orvanta::Mesh> makeTwoSurfaceCube()
{
	const Orvanta::Ptr<const Orvanta::Mesh> cube = makeCube();
	Orvanta::Mesh::Surface first;
	first.name = "first";
	first.count = 18;
	Orvanta::Mesh::Surface second;
	second.name = "second";
	second.first = 18;
	second.count = 18;
	auto mesh = std::make_shared<Orvanta::Mesh>();
	mesh->create(cube->getPositions(), cube->getIndices(), {first, second});
	return mesh;
}

Orvanta::Ptr<const Orvanta::Mesh> makeTwoQuads()
{
	const Orvanta::Vector<float> positions = {-0.5f, -0.5f, 0.0f, 0.5f, -0.5f, 0.0f, 0.5f, 0.5f, 0.0f, -0.5f, 0.5f, 0.0f,
		1.5f, -0.5f, 0.0f, 2.5f, -0.5f, 0.0f, 2.5f, 0.5f, 0.0f, 1.5f, 0.5f, 0.0f};
	const Orvanta::Vector<int> indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
	Orvanta::Mesh::Surface left;
	left.count = 6;
	Orvanta::Mesh::Surface right;
	right.first = 6;
	right.count = 6;
	auto mesh = std::make_shared<Orvanta::Mesh>();
	mesh->create(positions, indices, {left, right});
	return mesh;
}

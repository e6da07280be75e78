#include "SurfaceWorld.h"

#include <Orvanta/FileSystem.h>

const Orvanta::OGUID SurfaceWorld::ROCK(0x5afe0000u, 0, 0, 0, 1);
const Orvanta::OGUID SurfaceWorld::TREE(0x5afe0000u, 0, 0, 0, 2);
const Orvanta::OGUID SurfaceWorld::MATERIAL(0x5afe0000u, 0, 0, 0, 3);
const char *const SurfaceWorld::ROCK_PATH = "meshes/rock.mesh";
const char *const SurfaceWorld::TREE_PATH = "meshes/tree.mesh";
const char *const SurfaceWorld::MATERIAL_PATH = "materials/stone.mat";
const int SurfaceWorld::ROCK_FILE_SIZE = 1234;

void SurfaceWorld::SetUp()
{
	folder.write("data/worlds/empty.world", "{\"nodes\": []}");
	const QString rock = folder.write(QString("data/") + ROCK_PATH, QByteArray(ROCK_FILE_SIZE, 'r'));
	const QString tree = folder.write(QString("data/") + TREE_PATH, "tree");
	const QString material = folder.write(QString("data/") + MATERIAL_PATH, "{}");
	Orvanta::FileSystem::setDataPath((folder.file("data") + "/").toUtf8().constData());
	ASSERT_TRUE(Orvanta::FileSystem::addGUID(rock.toUtf8().constData(), ROCK));
	ASSERT_TRUE(Orvanta::FileSystem::addGUID(tree.toUtf8().constData(), TREE));
	ASSERT_TRUE(Orvanta::FileSystem::addGUID(material.toUtf8().constData(), MATERIAL));
	Orvanta::String error;
	ASSERT_TRUE(Orvanta::World::load("worlds/empty.world", &error)) << error.get();
}

void SurfaceWorld::TearDown()
{
	Orvanta::World::reset();
	Orvanta::FileSystem::removeGUID(ROCK);
	Orvanta::FileSystem::removeGUID(TREE);
	Orvanta::FileSystem::removeGUID(MATERIAL);
	Orvanta::FileSystem::setDataPath("");
}

Orvanta::Ptr<const Orvanta::Mesh> SurfaceWorld::makeMesh(const std::vector<SurfaceShape> &surfaces)
{
	Orvanta::Vector<float> positions = {0, 0, 0, 1, 0, 0, 0, 1, 0};
	Orvanta::Vector<int> indices;
	Orvanta::Vector<Orvanta::Mesh::Surface> shapes;
	for (const SurfaceShape &shape : surfaces)
	{
		Orvanta::Mesh::Surface surface;
		surface.name = Orvanta::String(shape.name);
		surface.first = indices.size();
		surface.count = shape.triangles * 3;
		shapes.append(surface);
		for (int i = 0; i < shape.triangles; ++i)
			for (int corner = 0; corner < 3; ++corner)
				indices.append(corner);
	}
	auto mesh = std::make_shared<Orvanta::Mesh>();
	Orvanta::String error;
	EXPECT_TRUE(mesh->create(positions, indices, shapes, &error)) << error.get();
	return mesh;
}

void SurfaceWorld::draw(Orvanta::Object &object, int surface, int viewport, int shadow, int reflection, int calls,
	long long frame)
{
	Orvanta::SurfaceStats stats;
	stats.frame = frame;
	stats.draw_calls = calls;
	stats.draw_count_viewport = viewport;
	stats.draw_count_shadow = shadow;
	stats.draw_count_reflection = reflection;
	object.setSurfaceStats(surface, stats);
}

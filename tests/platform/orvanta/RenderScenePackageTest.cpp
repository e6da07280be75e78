#include "FileSystemFixture.h"
#include "MemoryMount.h"

#include <Orvanta/FileSystemMount.h>
#include <Orvanta/Materials.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/World.h>

#include <gtest/gtest.h>

namespace
{

// A texture runtime's header claiming width x height pixels, with no pixels after it.
std::string textureHeader(uint32_t width, uint32_t height)
{
	std::string bytes("OTEX");
	for (uint32_t value : {1u, width, height, 25u, 0u, 0u, 0u})
		for (int i = 0; i < 4; ++i)
			bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
	return bytes;
}

} // namespace

TEST_F(FileSystemFixture, TexelScaleOfAMaterialInsideAPackage)
{
	folder.write("project/data/cube.mesh", R"({"vertices": [0,0,0, 1,0,0, 0,1,0], "indices": [0,1,2]})");
	auto package = std::make_shared<MemoryMount>(data() + "packages/rocks.opackage");
	package->add("textures/rock.texture", guid(2), textureHeader(8, 4))
		.add("materials/rock.mat", guid(3),
			R"({"textures": {"albedo": ")" + guidPath(2) + R"("}, "parameters": {"uv_scale": [2, 3]}})");
	Orvanta::String error;
	ASSERT_NE(Orvanta::FileSystem::addMount(package, "", Orvanta::FileSystemMount::ACCESS_READONLY, &error), nullptr)
		<< error.get();
	folder.write("project/data/w.world",
		QByteArray::fromStdString(R"({"nodes": [{"id": 1, "name": "rock", "type": "mesh", "mesh": "cube.mesh", "materials": [")"
			+ guidPath(3) + R"("]}]})"));
	ASSERT_TRUE(Orvanta::World::load("w.world", &error)) << error.get();

	Orvanta::RenderScene scene;
	scene.update();
	ASSERT_EQ(scene.getItems().size(), 1);
	Orvanta::Materials::flushShadersCompiling();
	scene.refreshColors();
	EXPECT_EQ(scene.getItems()[0].texel_scales, Orvanta::Vector<double>{8.0 * 4.0 * 2.0 * 3.0});
	Orvanta::World::reset();
	Orvanta::Materials::shutdown();
}

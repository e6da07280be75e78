#include <Orvanta/Mesh.h>
#include <Orvanta/MeshRender.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Orvanta::Mesh;
using Orvanta::MeshRender;

namespace
{

// A square in the XY plane and a triangle standing on its edge (x = 2, facing +x), plus one vertex of
// no face.
const char *const FOLDED = R"({"vertices": [0, 0, 0, 2, 0, 0, 2, 2, 0, 0, 2, 0, 2, 0, 2, 9, 9, 9],
	"indices": [0, 1, 2, 0, 2, 3, 1, 2, 4]})";

std::vector<float> vertexOf(const MeshRender &render, int vertex)
{
	const float *first = render.getVertexBuffer().get() + vertex * MeshRender::FLOATS_PER_VERTEX;
	return std::vector<float>(first, first + MeshRender::FLOATS_PER_VERTEX);
}

} // namespace

TEST(MeshRenderTest, InterleavesPositionsNormalsAndUVsWithTheIndicesAs32Bits)
{
	Mesh mesh;
	ASSERT_TRUE(mesh.parse(R"({"vertices": [0, 0, 0, 2, 0, 0, 0, 3, 0],
		"normals": [0, 0, 1, 0, 1, 0, 1, 0, 0], "uvs": [0.25, 0.5, 1, 0, 0, 1], "indices": [0, 1, 2]})", "m"));
	const auto render = MeshRender::create(mesh);
	EXPECT_EQ(render->getNumVertices(), 3);
	ASSERT_EQ(render->getVertexBuffer().size(), 3 * 8);
	EXPECT_EQ(vertexOf(*render, 0), (std::vector<float>{0, 0, 0, 0, 0, 1, 0.25f, 0.5f}));
	EXPECT_EQ(vertexOf(*render, 1), (std::vector<float>{2, 0, 0, 0, 1, 0, 1, 0})) << "the file's normals as they are";
	EXPECT_EQ(vertexOf(*render, 2), (std::vector<float>{0, 3, 0, 1, 0, 0, 0, 1}));
	EXPECT_EQ(render->getIndexBuffer(), (Orvanta::Vector<uint32_t>{0, 1, 2}));
	EXPECT_EQ(render->getVideoMemoryUsage(), 3u * 8u * sizeof(float) + 3u * sizeof(uint32_t));
}

TEST(MeshRenderTest, WithoutNormalsEachVertexTakesTheFacesAroundIt)
{
	Mesh mesh;
	ASSERT_TRUE(mesh.parse(FOLDED, "m"));
	ASSERT_TRUE(mesh.getNormals().empty());
	const auto render = MeshRender::create(mesh);
	struct Row
	{
		int vertex;
		float x, y, z;
	};
	// Faces weigh by their area: vertex 1 lies on one square triangle (area 2, +z) and the standing
	// one (area 2, +x), vertex 2 on both square triangles and the standing one.
	const float half = std::sqrt(0.5f);
	const float share = 1.0f / std::sqrt(1.25f);
	const Row rows[] = {
		{0, 0, 0, 1},
		{3, 0, 0, 1},
		{4, 1, 0, 0},
		{1, half, 0, half},
		{2, 0.5f * share, 0, share},
		{5, 0, 0, 1}, // no face: up
	};
	for (const Row &row : rows)
	{
		const std::vector<float> v = vertexOf(*render, row.vertex);
		EXPECT_NEAR(v[3], row.x, 1e-6) << "vertex " << row.vertex;
		EXPECT_NEAR(v[4], row.y, 1e-6) << "vertex " << row.vertex;
		EXPECT_NEAR(v[5], row.z, 1e-6) << "vertex " << row.vertex;
		EXPECT_EQ(v[6], 0.0f) << "no UVs";
	}
}

TEST(MeshRenderTest, MemoryUsageCountsEveryArrayOfTheMesh)
{
	Mesh bare;
	ASSERT_TRUE(bare.parse(R"({"vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 2]})", "m"));
	Mesh full;
	ASSERT_TRUE(full.parse(R"({"vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 2],
		"normals": [0, 0, 1, 0, 0, 1, 0, 0, 1], "uvs": [0, 0, 1, 0, 0, 1]})", "m"));
	EXPECT_EQ(full.getNormals().size(), 9);
	EXPECT_EQ(full.getMemoryUsage() - bare.getMemoryUsage(), (9u + 6u) * sizeof(float)) << "normals and UVs";
	Mesh wrong;
	ASSERT_TRUE(wrong.parse(R"({"vertices": [0, 0, 0, 1, 0, 0, 0, 1, 0], "indices": [0, 1, 2],
		"normals": [0, 0, 1]})", "m"));
	EXPECT_TRUE(wrong.getNormals().empty()) << "not three per vertex: none";
}

#include "TempFolder.h"

#include <Orvanta/BakeLighting.h>
#include <Orvanta/Node.h>
#include <Orvanta/World.h>

#include <gtest/gtest.h>

#include <string>

using Orvanta::BakeLighting;
using Orvanta::World;

namespace
{

// A 20 x 20 floor at height 0 of four triangles round a centre vertex (vertex 4), and a 4 x 4 roof
// one unit above that centre: the centre sees little sky, the floor's corners nearly all of it.
const char *const FLOOR_MESH = R"({"vertices": [-10,-10,0, 10,-10,0, 10,10,0, -10,10,0, 0,0,0],
	"indices": [0,1,4, 1,2,4, 2,3,4, 3,0,4]})";
const char *const ROOF_MESH = R"({"vertices": [-2,-2,1, 2,-2,1, 2,2,1, -2,2,1], "indices": [0,2,1, 0,3,2]})";
const int FLOOR_ID = 1;
const int ROOF_ID = 2;
const int VERTICES = 5 + 4;

class BakeLightingTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const QString floor = folder.write(QStringLiteral("floor.mesh"), FLOOR_MESH);
		const QString roof = folder.write(QStringLiteral("roof.mesh"), ROOF_MESH);
		const QString world = folder.write(QStringLiteral("shelter.world"),
			QStringLiteral(R"({"nodes": [{"id": 1, "name": "floor", "type": "mesh", "mesh": "%1"},
				{"id": 2, "name": "roof", "type": "mesh", "mesh": "%2"},
				{"id": 3, "name": "marker", "type": "dummy"}]})")
				.arg(floor, roof)
				.toUtf8());
		ASSERT_TRUE(World::load(world.toUtf8().constData()));
	}
	void TearDown() override
	{
		BakeLighting::reset();
		World::reset();
	}

	// Steps until the bake ends; the number of steps taken.
	static int bakeToEnd(int vertices_per_step)
	{
		int steps = 0;
		while (BakeLighting::isBaking() && steps < 1000)
		{
			BakeLighting::update(vertices_per_step);
			++steps;
		}
		return steps;
	}

	TempFolder folder;
};

} // namespace

TEST_F(BakeLightingTest, ProgressRisesToOneAndTheBakeFinishes)
{
	Orvanta::String error;
	ASSERT_TRUE(BakeLighting::start(&error)) << error.get();
	EXPECT_TRUE(BakeLighting::isBaking());
	EXPECT_EQ(BakeLighting::getProgress(), 0.0);
	const int revision = BakeLighting::getResultRevision();

	double last = 0.0;
	int steps = 0;
	while (BakeLighting::isBaking() && steps < 100)
	{
		BakeLighting::update(2);
		++steps;
		const double progress = BakeLighting::getProgress();
		EXPECT_GE(progress, last) << "step " << steps;
		EXPECT_LE(progress, 1.0);
		last = progress;
	}
	EXPECT_FALSE(BakeLighting::isBaking());
	// Two vertices a step: nine vertices take five steps.
	EXPECT_EQ(steps, (VERTICES + 1) / 2);
	EXPECT_EQ(BakeLighting::getProgress(), 1.0);
	EXPECT_NE(BakeLighting::getResultRevision(), revision);
	ASSERT_NE(BakeLighting::getSkyVisibility(FLOOR_ID, 5), nullptr);
	ASSERT_NE(BakeLighting::getSkyVisibility(ROOF_ID, 4), nullptr);
	EXPECT_EQ(BakeLighting::getSkyVisibility(3, 0), nullptr) << "a dummy is not baked";
	EXPECT_EQ(BakeLighting::getSkyVisibility(FLOOR_ID, 6), nullptr) << "another mesh's vertex count";
}

TEST_F(BakeLightingTest, AnOccludedVertexGetsLessSkyThanAnOpenOne)
{
	ASSERT_TRUE(BakeLighting::start());
	bakeToEnd(BakeLighting::VERTICES_PER_FRAME);
	const auto floor = BakeLighting::getSkyVisibility(FLOOR_ID, 5);
	const auto roof = BakeLighting::getSkyVisibility(ROOF_ID, 4);
	ASSERT_NE(floor, nullptr);
	ASSERT_NE(roof, nullptr);
	const float corner = (*floor)[0];
	const float centre = (*floor)[4];
	EXPECT_GT(corner, 0.9f);
	EXPECT_LT(centre, 0.4f);
	EXPECT_GT(centre, 0.0f) << "the sky past the roof's edges";
	// The roof is an open sheet wound downwards: it still sees the sky above it.
	for (int i = 0; i < 4; ++i)
		EXPECT_FLOAT_EQ((*roof)[i], 1.0f) << i;
}

TEST_F(BakeLightingTest, StopEndsTheBakeAndKeepsTheLastResult)
{
	ASSERT_TRUE(BakeLighting::start());
	bakeToEnd(BakeLighting::VERTICES_PER_FRAME);
	const auto finished = BakeLighting::getSkyVisibility(FLOOR_ID, 5);
	ASSERT_NE(finished, nullptr);

	ASSERT_TRUE(BakeLighting::start());
	BakeLighting::update(1);
	EXPECT_GT(BakeLighting::getProgress(), 0.0);
	BakeLighting::stop();
	EXPECT_FALSE(BakeLighting::isBaking());
	EXPECT_EQ(BakeLighting::getProgress(), 0.0);
	EXPECT_EQ(BakeLighting::getSkyVisibility(FLOOR_ID, 5), finished);
	BakeLighting::update(); // nothing to step
	EXPECT_FALSE(BakeLighting::isBaking());
}

TEST_F(BakeLightingTest, ChangingTheWorldStopsTheBake)
{
	struct Row
	{
		const char *change;
		void (*apply)();
		bool result_kept;
	};
	const Row rows[] = {
		{"node removed", [] { World::removeNode(3); }, true},
		{"node added",
			[] {
				const Orvanta::Ptr<Orvanta::Node> node = Orvanta::Node::create(Orvanta::Node::NODE_DUMMY);
				World::addNode(node, World::getNewNodeID());
			},
			true},
		{"world unloaded", [] { World::unload(); }, false},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.change);
		TearDown();
		SetUp();
		ASSERT_TRUE(BakeLighting::start());
		bakeToEnd(BakeLighting::VERTICES_PER_FRAME);
		ASSERT_TRUE(BakeLighting::start());
		BakeLighting::update(1);
		row.apply();
		BakeLighting::update(1);
		EXPECT_FALSE(BakeLighting::isBaking());
		EXPECT_EQ(BakeLighting::getProgress(), 0.0);
		EXPECT_EQ(BakeLighting::getSkyVisibility(FLOOR_ID, 5) != nullptr, row.result_kept);
	}
}

TEST(BakeLightingNoWorld, StartIsRefused)
{
	World::reset();
	Orvanta::String error;
	EXPECT_FALSE(BakeLighting::start(&error));
	EXPECT_EQ(std::string(error.get()), "Can't bake lighting: no world is loaded");
	EXPECT_FALSE(BakeLighting::isBaking());
}

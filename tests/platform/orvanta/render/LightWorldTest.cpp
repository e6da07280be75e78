#include "SceneNodesFixture.h"

#include <Orvanta/LightWorld.h>

#include <cmath>

using Orvanta::LightWorld;
using Orvanta::Node;
using Orvanta::Ptr;
using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;
using Orvanta::Math::vec4;

namespace
{

const double PI = 3.14159265358979323846;

void expectNear(const dvec3 &actual, const dvec3 &expected)
{
	EXPECT_NEAR(actual.x, expected.x, 1e-9);
	EXPECT_NEAR(actual.y, expected.y, 1e-9);
	EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

} // namespace

TEST(LightWorldTest, ItShinesAlongItsWorldMinusZAxis)
{
	const double h = std::sqrt(0.5);
	struct Case
	{
		const char *name;
		dmat4 transform;
		dvec3 direction;
	};
	dmat4 squashed;
	squashed(1, 1) = 0.25;
	dmat4 flat;
	flat(2, 2) = 0.0;
	const Case cases[] = {
		{"untouched: straight down", dmat4(), dvec3(0, 0, -1)},
		{"tilted 45 degrees and turned to +X", Orvanta::Math::rotateZ(PI / 2) * Orvanta::Math::rotateX(PI / 4),
			dvec3(-h, 0, -h)},
		{"moved: a direction has no place", dmat4::translation(dvec3(5, 6, 7)), dvec3(0, 0, -1)},
		{"scaled: still unit length", squashed * Orvanta::Math::rotateX(PI / 2), dvec3(0, 1, 0)},
		{"no Z axis left: down", flat, dvec3(0, 0, -1)},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		const Ptr<LightWorld> light = LightWorld::create(vec4(1, 1, 1, 1));
		light->setWorldTransform(c.transform);
		expectNear(light->getDirection(), c.direction);
	}
}

TEST(LightWorldTest, SettingsAreStoredAndKeptByAClone)
{
	const Ptr<LightWorld> light = LightWorld::create(vec4(0.5f, 0.25f, 1.0f, 1.0f));
	EXPECT_EQ(light->getType(), Node::LIGHT_WORLD);
	EXPECT_EQ(light->getColor(), vec4(0.5f, 0.25f, 1.0f, 1.0f));
	light->setScattering(1);
	light->setNumShadowCascades(4);
	for (int cascade = 0; cascade < 3; ++cascade)
		light->setShadowCascadeBorder(cascade, 0.02f * static_cast<float>(1 << (2 * cascade)));
	light->setShadowCascadeBorder(-1, 9.0f); // out of range: ignored
	light->setShadowCascadeBorder(4, 9.0f);
	light->setMode(0);
	light->setShadowResolution(5);
	light->setEnabled(false);
	light->setName("grab light");
	light->setTransform(Orvanta::Math::rotateX(0.3));

	const Ptr<LightWorld> copy = std::dynamic_pointer_cast<LightWorld>(light->clone());
	ASSERT_TRUE(copy);
	for (const Ptr<LightWorld> &l : {light, copy})
	{
		EXPECT_EQ(l->getScattering(), 1);
		EXPECT_EQ(l->getNumShadowCascades(), 4);
		EXPECT_EQ(l->getShadowCascadeBorder(0), 0.02f);
		EXPECT_EQ(l->getShadowCascadeBorder(1), 0.08f);
		EXPECT_EQ(l->getShadowCascadeBorder(2), 0.32f);
		EXPECT_EQ(l->getShadowCascadeBorder(3), 0.0f);
		EXPECT_EQ(l->getShadowCascadeBorder(4), 0.0f);
		EXPECT_EQ(l->getShadowCascadeBorder(-1), 0.0f);
		EXPECT_EQ(l->getShadowResolution(), 5);
		EXPECT_FALSE(l->isEnabled());
		EXPECT_EQ(l->getColor(), vec4(0.5f, 0.25f, 1.0f, 1.0f));
		EXPECT_EQ(l->getTransform(), Orvanta::Math::rotateX(0.3));
		EXPECT_EQ(l->getName(), Orvanta::String("grab light"));
	}
}

TEST(LightWorldTest, ItIsNeverWrittenToAWorldFile)
{
	EXPECT_EQ(Node::getTypeName(Node::LIGHT_WORLD), nullptr);
	EXPECT_FALSE(std::dynamic_pointer_cast<LightWorld>(Node::create(Node::LIGHT_WORLD)));
}

class LightWorldInWorldTest : public SceneNodesFixture
{
};

TEST_F(LightWorldInWorldTest, UnderATurnedParentTheParentsTurnCounts)
{
	const Ptr<Node> parent = add<Node>(Node::NODE_DUMMY, 1);
	parent->setTransform(Orvanta::Math::rotateX(PI / 2));
	const Ptr<LightWorld> light = LightWorld::create(vec4(1, 1, 1, 1));
	Orvanta::NodePlace place;
	place.parent = 1;
	ASSERT_TRUE(Orvanta::World::addNode(light, 2, place));
	// The parent's quarter turn about X makes the light's -Z the world's +Y.
	expectNear(light->getDirection(), dvec3(0, 1, 0));
	light->setWorldTransform(dmat4());
	expectNear(light->getDirection(), dvec3(0, 0, -1));
}

#include "TempFolder.h"

#include <Orvanta/Node.h>
#include <Orvanta/World.h>

#include <gtest/gtest.h>

#include <cmath>

using Orvanta::Node;
using Orvanta::Ptr;
using Orvanta::World;
using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;
using Orvanta::Math::quat;
using Orvanta::Math::vec3;

namespace
{

const double PI = 3.14159265358979323846;

dmat4 scaled(double x, double y, double z)
{
	dmat4 m;
	m(0, 0) = x;
	m(1, 1) = y;
	m(2, 2) = z;
	return m;
}

void expectMatrixNear(const dmat4 &actual, const dmat4 &expected, double tolerance = 1e-6)
{
	for (int i = 0; i < 16; ++i)
		EXPECT_NEAR(actual.m[i], expected.m[i], tolerance) << "element " << i;
}

// A world of a parent (1) turned a quarter about Z, moved to (1, 2, 3) and scaled by 2, and its child (2).
class NodeTransformTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const QString path = folder.write(QStringLiteral("pair.world"), R"({"nodes": [
			{"id": 1, "type": "dummy", "children": [2], "transform": [0,2,0,0, -2,0,0,0, 0,0,2,0, 1,2,3,1]},
			{"id": 2, "type": "dummy"}]})");
		Orvanta::String error;
		ASSERT_TRUE(World::load(path.toUtf8().constData(), &error)) << error.get();
		parent = World::getNodeByID(1);
		child = World::getNodeByID(2);
	}
	void TearDown() override { World::unload(); }

	TempFolder folder;
	Ptr<Node> parent;
	Ptr<Node> child;
};

} // namespace

TEST(NodeScale, SettingTheScaleKeepsTheRotationAndTheTranslation)
{
	const struct
	{
		const char *name;
		dmat4 transform;
		vec3 scale;
	} cases[] = {
		{"identity", dmat4(), vec3(2, 3, 4)},
		{"turned and moved", dmat4::translation(dvec3(5, -6, 7)) * Orvanta::Math::rotateZ(0.7) * Orvanta::Math::rotateX(-1.2),
			vec3(0.5f, 0.25f, 8)},
		{"already scaled", dmat4::translation(dvec3(1, 1, 1)) * Orvanta::Math::rotateX(0.3) * scaled(3, 4, 5),
			vec3(1, 1, 1)},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		const Ptr<Node> node = Node::create(Node::NODE_DUMMY);
		node->setTransform(c.transform);
		node->setScale(c.scale);
		const vec3 scale = node->getScale();
		EXPECT_NEAR(scale.x, c.scale.x, 1e-6f);
		EXPECT_NEAR(scale.y, c.scale.y, 1e-6f);
		EXPECT_NEAR(scale.z, c.scale.z, 1e-6f);
		expectMatrixNear(Orvanta::Math::rotationOf(node->getTransform()), Orvanta::Math::rotationOf(c.transform));
		EXPECT_EQ(node->getTransform().getTranslate(), c.transform.getTranslate());
	}
}

TEST(NodeScale, AnAxisScaledToNothingTakesItsUnitAxisBackAndAMirrorReadsPositive)
{
	const Ptr<Node> node = Node::create(Node::NODE_DUMMY);
	node->setTransform(dmat4::translation(dvec3(1, 2, 3)) * Orvanta::Math::rotateZ(PI / 2));
	node->setScale(vec3(0, 1, 1));
	EXPECT_EQ(node->getScale(), vec3(0, 1, 1));
	node->setScale(vec3(2, 1, 1));
	EXPECT_EQ(node->getScale(), vec3(2, 1, 1));
	// The lost direction comes back as +X: the node is no longer turned on that axis.
	EXPECT_EQ(Orvanta::Math::getColumn(node->getTransform(), 0), dvec3(2, 0, 0));
	EXPECT_EQ(node->getTransform().getTranslate(), dvec3(1, 2, 3));

	node->setTransform(scaled(-2, 1, 1));
	EXPECT_EQ(node->getScale(), vec3(2, 1, 1));
}

TEST_F(NodeTransformTest, WorldPositionAndRotationGoThroughTheParent)
{
	child->setTransform(dmat4::translation(dvec3(1, 0, 0)) * Orvanta::Math::rotateX(PI / 2));
	const dvec3 position = child->getWorldPosition();
	EXPECT_NEAR(position.x, 1.0, 1e-12);
	EXPECT_NEAR(position.y, 4.0, 1e-12); // the parent's quarter turn and scale of 2 put +X on +Y, twice as far
	EXPECT_NEAR(position.z, 3.0, 1e-12);

	// A quarter about Z after a quarter about X: the parent's scale is no part of a rotation.
	const quat rotation = child->getWorldRotation();
	expectMatrixNear(Orvanta::Math::matrixOf(rotation), Orvanta::Math::rotateZ(PI / 2) * Orvanta::Math::rotateX(PI / 2));
	EXPECT_NEAR(rotation.x, 0.5f, 1e-6f);
	EXPECT_NEAR(rotation.y, 0.5f, 1e-6f);
	EXPECT_NEAR(rotation.z, 0.5f, 1e-6f);
	EXPECT_NEAR(rotation.w, 0.5f, 1e-6f);

	// A root's are its own transform's; the child's scale stays local.
	EXPECT_EQ(parent->getWorldPosition(), dvec3(1, 2, 3));
	child->setScale(vec3(3, 3, 3));
	EXPECT_EQ(child->getScale(), vec3(3, 3, 3));
	expectMatrixNear(Orvanta::Math::matrixOf(child->getWorldRotation()),
		Orvanta::Math::rotateZ(PI / 2) * Orvanta::Math::rotateX(PI / 2));
}

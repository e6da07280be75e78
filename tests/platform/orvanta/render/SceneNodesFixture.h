#pragma once

#include "TempFolder.h"

#include <Orvanta/Camera.h>
#include <Orvanta/Image.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/Node.h>
#include <Orvanta/Object.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/World.h>

#include <gtest/gtest.h>

// A loaded world without nodes, filled in code: nodes made by Node::create, with meshes made in
// memory (as loading gives them), added with World::addNode.
class SceneNodesFixture : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	// Ends the loaded world and loads an empty one.
	void reloadEmptyWorld();

	// A node of that type at a point, added to the world with that ID.
	template <class T>
	Orvanta::Ptr<T> add(int type, int id, const Orvanta::Math::dvec3 &at = Orvanta::Math::dvec3())
	{
		const Orvanta::Ptr<T> node = std::dynamic_pointer_cast<T>(Orvanta::Node::create(type));
		EXPECT_TRUE(node) << "type " << type;
		if (!node)
			return node;
		node->setTransform(Orvanta::Math::dmat4::translation(at));
		EXPECT_TRUE(Orvanta::World::addNode(node, id));
		return node;
	}
	// A mesh object of that type holding the unit cube.
	Orvanta::Ptr<Orvanta::Object> addObject(int type, int id, const Orvanta::Math::dvec3 &at = Orvanta::Math::dvec3());

	// Renders the scene's items and records what they drew for that frame.
	void renderAndRecord(const Orvanta::Camera &camera, long long frame);
	// Pixels of a render of the scene's items that are not the background.
	int drawnPixels(const Orvanta::Camera &camera) const;

	TempFolder folder;
	QString cube_path;
	Orvanta::RenderScene scene;
};

// A unit cube (two surfaces of six triangles each) and a unit quad at z = 0 followed by one moved 2
// along +x (one surface each).
Orvanta::Ptr<const Orvanta::Mesh> makeTwoSurfaceCube();
Orvanta::Ptr<const Orvanta::Mesh> makeTwoQuads();

#pragma once

#include "TempFolder.h"

#include <Orvanta/Mesh.h>
#include <Orvanta/Node.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Object.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/World.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

// An empty world loaded from a temporary data folder that holds two mesh files with GUIDs
// ("meshes/rock.mesh" as ROCK, "meshes/tree.mesh" as TREE) and a material (MATERIAL); nodes are made
// in code and put into the world. Every surface counted as drawn was drawn in frame FRAME.
class SurfaceWorld : public ::testing::Test
{
protected:
	static constexpr long long FRAME = 42;
	static const Orvanta::OGUID ROCK;
	static const Orvanta::OGUID TREE;
	static const Orvanta::OGUID MATERIAL;
	static const char *const ROCK_PATH;
	static const char *const TREE_PATH;
	static const char *const MATERIAL_PATH;
	static const int ROCK_FILE_SIZE;

	void SetUp() override;
	void TearDown() override;

	// A mesh of one triangle's vertices with these surfaces, in order: {name, triangles}.
	struct SurfaceShape
	{
		const char *name;
		int triangles;
	};
	static Orvanta::Ptr<const Orvanta::Mesh> makeMesh(const std::vector<SurfaceShape> &surfaces);

	// A node of that type made by the engine, named, put into the world under parent (-1: a root).
	template <class T>
	Orvanta::Ptr<T> add(int type, int id, const char *name, int parent = -1)
	{
		Orvanta::Ptr<T> node = std::dynamic_pointer_cast<T>(Orvanta::Node::create(type));
		EXPECT_TRUE(node) << type;
		node->setName(name);
		Orvanta::World::NodePlace place;
		place.parent = parent;
		Orvanta::String error;
		EXPECT_TRUE(Orvanta::World::addNode(node, id, place, &error)) << error.get();
		return node;
	}

	// The surface's statistics of one frame: viewport, shadow and reflection draws and draw calls.
	static void draw(Orvanta::Object &object, int surface, int viewport, int shadow = 0, int reflection = 0,
		int calls = 1, long long frame = FRAME);

	TempFolder folder;
};

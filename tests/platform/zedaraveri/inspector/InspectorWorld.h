#pragma once

#include "TempFolder.h"

#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorNodes.h>

#include <Orvanta/World.h>

#include <gtest/gtest.h>

// The small world the parameters windows are tried on, loaded for one test: 1 "root" with child
// 2 "rock" (a mesh at (5, 0, 0)); 3 "lamp" at the origin.
class InspectorWorld : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const QString path = folder.write(QStringLiteral("small.world"), R"({"nodes": [
			{"id": 1, "name": "root", "type": "dummy", "children": [2]},
			{"id": 2, "name": "rock", "type": "mesh", "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 5,0,0,1]},
			{"id": 3, "name": "lamp", "type": "dummy"}]})");
		ASSERT_TRUE(Orvanta::World::load(path.toUtf8().constData()));
	}
	void TearDown() override { Orvanta::World::unload(); }

	static void select(const Orvanta::Vector<int> &ids)
	{
		auto *selector = new OrvantaEditor::SelectorNodes;
		for (int id : ids)
			selector->extendID(id);
		OrvantaEditor::Selection::setSelector(selector);
	}

	TempFolder folder;
};

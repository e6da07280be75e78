#pragma once

#include "TempFolder.h"

#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/undo/Undo.h>
#include <zedaraveri/viewport/ViewportWindowScene.h>

#include <Orvanta/RenderScene.h>
#include <Orvanta/World.h>

#include <gtest/gtest.h>

#include <memory>

// A 10 x 10 floor at z = 0 under the default view, and a dummy.
class FloorScene : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const QString mesh = folder.write(QStringLiteral("floor.mesh"),
			R"({"vertices": [-5,-5,0, 5,-5,0, 5,5,0, -5,5,0], "indices": [0,1,2, 0,2,3]})");
		const QString world = folder.write(QStringLiteral("floor.world"),
			QStringLiteral(R"({"nodes": [{"id": 1, "name": "floor", "type": "mesh", "mesh": "%1"},
				{"id": 2, "name": "spot", "type": "dummy"}]})").arg(mesh).toUtf8());
		ASSERT_TRUE(Orvanta::World::load(world.toUtf8().constData()));
		render.update();
		ASSERT_EQ(render.getItems().size(), 1);
		scene = std::make_unique<ViewportWindowScene>(QStringLiteral("Viewport"), &render);
		scene->resize(200, 150);
	}
	void TearDown() override
	{
		scene.reset();
		Orvanta::World::unload();
	}

	TempFolder folder;
	Orvanta::RenderScene render;
	OrvantaEditor::Undo undo;
	OrvantaEditor::Selection selection;
	std::unique_ptr<ViewportWindowScene> scene;
};

#include <zedaraveri/EditorLogic.h>

#include "TempFolder.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/Node.h>
#include <Orvanta/World.h>

#include <QSignalSpy>

#include <vector>

#include <gtest/gtest.h>

namespace
{

TEST(EditorLogic, EngineCallsBecomeSignals)
{
	EditorLogic logic(nullptr);
	Orvanta::EditorLogic *engineSide = &logic;
	QSignalSpy updates(&logic, &EditorLogic::onUpdate);
	QSignalSpy shutdowns(&logic, &EditorLogic::onShutdown);

	EXPECT_EQ(engineSide->update(), 1);
	EXPECT_EQ(engineSide->update(), 1);
	EXPECT_EQ(engineSide->shutdown(), 1);

	EXPECT_EQ(updates.count(), 2);
	EXPECT_EQ(shutdowns.count(), 1);
}

TEST(EditorLogic, NodeRemovalReachesToolsWhileTheNodeStillExists)
{
	TempFolder folder;
	folder.write(QStringLiteral("data/small.world"), R"({"nodes": [{"id": 7, "type": "dummy"}, {"id": 9, "type": "dummy"}]})");
	Orvanta::FileSystem::setDataPath(folder.file(QStringLiteral("data")).toUtf8().constData());
	ASSERT_TRUE(Orvanta::World::load("small.world"));

	EditorLogic logic(nullptr);
	std::vector<std::pair<int, bool>> seen; // id, node still found
	QObject::connect(&logic, &EditorLogic::onNodeRemoved,
		[&seen](int id) { seen.emplace_back(id, Orvanta::World::getNodeByID(id) != nullptr); });
	EXPECT_TRUE(Orvanta::World::removeNode(9));
	EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{9, true}}));
	EXPECT_EQ(Orvanta::World::getNodeByID(9), nullptr);

	Orvanta::World::reset();
	Orvanta::FileSystem::setDataPath("");
}

} // namespace

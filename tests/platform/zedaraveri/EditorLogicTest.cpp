#include <zedaraveri/EditorLogic.h>

#include "TempFolder.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>
#include <Orvanta/Node.h>
#include <Orvanta/World.h>

#include <QSignalSpy>
#include <QString>

#include <vector>

#include <gtest/gtest.h>

namespace
{

TEST(EditorLogic, EngineCallsBecomeSignals)
{
	EditorLogic logic(nullptr);
	Orvanta::EditorLogic *engineSide = &logic;
	QSignalSpy updates(&logic, &EditorLogic::onUpdate);
	QSignalSpy postUpdates(&logic, &EditorLogic::onPostUpdate);
	QSignalSpy shutdowns(&logic, &EditorLogic::onShutdown);

	EXPECT_EQ(engineSide->update(), 1);
	EXPECT_EQ(engineSide->postUpdate(), 1);
	EXPECT_EQ(engineSide->update(), 1);
	EXPECT_EQ(engineSide->shutdown(), 1);

	EXPECT_EQ(updates.count(), 2);
	EXPECT_EQ(postUpdates.count(), 1);
	EXPECT_EQ(shutdowns.count(), 1);
}

TEST(EditorLogic, FrameStepsRunBeforeTheirSignalWhileTheirContextLives)
{
	EditorLogic logic(nullptr);
	Orvanta::EditorLogic *engineSide = &logic;
	std::vector<QString> seen;
	QObject::connect(&logic, &EditorLogic::onUpdate, [&seen] { seen.push_back(QStringLiteral("onUpdate")); });
	QObject::connect(&logic, &EditorLogic::onPostUpdate, [&seen] { seen.push_back(QStringLiteral("onPostUpdate")); });
	QObject keeper;
	auto *shortLived = new QObject;
	logic.addUpdateStep(&keeper, [&seen] { seen.push_back(QStringLiteral("kept")); });
	logic.addUpdateStep(shortLived, [&seen] { seen.push_back(QStringLiteral("short")); });
	logic.addPostUpdateStep(&keeper, [&seen] { seen.push_back(QStringLiteral("post")); });
	// A step that adds a step: the new one runs from then on, the running one stays intact.
	bool added = false;
	logic.addUpdateStep(&keeper, [&] {
		if (added)
			return;
		added = true;
		logic.addUpdateStep(&keeper, [&seen] { seen.push_back(QStringLiteral("added")); });
	});
	// No context or no work: nothing is kept.
	logic.addUpdateStep(nullptr, [&seen] { seen.push_back(QStringLiteral("orphan")); });
	logic.addUpdateStep(&keeper, {});

	engineSide->update();
	engineSide->postUpdate();
	EXPECT_EQ(seen, (std::vector<QString>{"kept", "short", "added", "onUpdate", "post", "onPostUpdate"}));

	seen.clear();
	delete shortLived;
	engineSide->update();
	EXPECT_EQ(seen, (std::vector<QString>{"kept", "added", "onUpdate"}));
}

TEST(EditorLogic, EndingAWorldClearsOnceAfterItsNodesAreRemoved)
{
	TempFolder folder;
	folder.write(QStringLiteral("data/small.world"), R"({"nodes": [{"id": 7, "type": "dummy"}, {"id": 9, "type": "dummy"}]})");
	folder.write(QStringLiteral("data/other.world"), R"({"nodes": [{"id": 1, "type": "dummy"}]})");
	Orvanta::FileSystem::setDataPath(folder.file(QStringLiteral("data")).toUtf8().constData());

	EditorLogic logic(nullptr);
	std::vector<QString> seen; // in order, with the nodes left in the world at a clear
	QObject::connect(&logic, &EditorLogic::onNodeRemoved, [&seen](int id) { seen.push_back(QString::number(id)); });
	QObject::connect(&logic, &EditorLogic::onClear,
		[&seen] { seen.push_back(QStringLiteral("clear/%1").arg(Orvanta::World::getNumNodes())); });

	// Nothing loaded: nothing to clear.
	Orvanta::World::unload();
	EXPECT_TRUE(seen.empty());

	ASSERT_TRUE(Orvanta::World::load("small.world"));
	EXPECT_TRUE(seen.empty());
	// A world opened over another ends the first one.
	ASSERT_TRUE(Orvanta::World::load("other.world"));
	EXPECT_EQ(seen, (std::vector<QString>{"7", "9", "clear/0"}));

	seen.clear();
	EXPECT_FALSE(Orvanta::World::load("missing.world"));
	EXPECT_TRUE(seen.empty());
	Orvanta::World::unload();
	Orvanta::World::unload();
	EXPECT_EQ(seen, (std::vector<QString>{"1", "clear/0"}));

	// An engine reset drops the world without telling anyone.
	seen.clear();
	ASSERT_TRUE(Orvanta::World::load("small.world"));
	Orvanta::World::reset();
	EXPECT_TRUE(seen.empty());
	Orvanta::FileSystem::setDataPath("");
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

TEST(EditorLogic, ThePrecompilationOfEveryMaterialBecomesSignals)
{
	TempFolder folder;
	Orvanta::FileSystem::setDataPath(folder.path().toUtf8().constData());
	folder.write("a.mat", R"({"name": "A"})");
	ASSERT_TRUE(Orvanta::FileSystem::addGUID("a.mat", Orvanta::OGUID::generate()));
	EditorLogic logic(nullptr);
	QSignalSpy begins(&logic, &EditorLogic::onMaterialCompileShadersBegin);
	QSignalSpy materials(&logic, &EditorLogic::onMaterialCompileShaders);
	QSignalSpy ends(&logic, &EditorLogic::onMaterialCompileShadersEnd);

	Orvanta::Materials::setPrecompileAllShaders(true);
	Orvanta::Materials::update();
	Orvanta::Materials::flushShadersCompiling();
	EXPECT_EQ(begins.count(), 1);
	ASSERT_EQ(materials.count(), 1);
	const auto material = materials[0][0].value<Orvanta::Ptr<Orvanta::Material>>();
	ASSERT_TRUE(material);
	EXPECT_EQ(std::string(material->getName().get()), "A");
	EXPECT_EQ(materials[0][1].toInt(), 0);
	EXPECT_EQ(ends.count(), 1);
	Orvanta::Materials::shutdown();
	Orvanta::FileSystem::setDataPath("");
}

} // namespace

#include "WorldFixture.h"

#include "LogLines.h"

#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/World.h>

#include <QFileInfo>

#include <functional>

namespace
{

using WorldControlsCreate = WorldFixture;
using Create = std::function<Orvanta::OGUID(WorldControls &, const QString &)>;

const Create createWorld = [](WorldControls &c, const QString &folder) { return c.createWorld(folder); };
const Create createOSC = [](WorldControls &c, const QString &folder) { return c.createOSC(folder); };

TEST_F(WorldControlsCreate, NewWorldsAndScriptsTakeAFreeNameAndLeaveTheOpenWorldAlone)
{
	const Orvanta::OGUID meadowGuid = guidOf(QStringLiteral("levels/meadow.world"));
	ASSERT_TRUE(controls->openWorld(meadowGuid));
	struct Case
	{
		Create create;
		QString folder;
		QString file;
		int type;
	};
	const Case cases[] = {
		{createWorld, QStringLiteral("levels"), QStringLiteral("levels/NewWorld.world"), as::ASSET_TYPE_WORLD},
		{createWorld, pathOf(QStringLiteral("levels")), QStringLiteral("levels/NewWorld_1.world"), as::ASSET_TYPE_WORLD},
		{createOSC, QStringLiteral("levels"), QStringLiteral("levels/NewScript.osc"), as::ASSET_TYPE_SCRIPT},
		{createOSC, pathOf(QString()), QStringLiteral("NewScript.osc"), as::ASSET_TYPE_SCRIPT},
		{createOSC, QString(), QStringLiteral("NewScript_1.osc"), as::ASSET_TYPE_SCRIPT},
	};
	for (const Case &c : cases)
	{
		const Orvanta::OGUID created = c.create(*controls, c.folder);
		ASSERT_FALSE(created.isEmpty()) << c.file.toStdString();
		const as::Asset asset = assets->asset(created);
		EXPECT_EQ(asset.path(), pathOf(c.file));
		EXPECT_EQ(asset.type(), c.type) << c.file.toStdString();
		EXPECT_FALSE(asset.isBlocked()) << c.file.toStdString();
	}
	EXPECT_EQ(read(QStringLiteral("NewScript.osc")), QByteArray());
	EXPECT_EQ(read(QStringLiteral("levels/meadow.world")), meadow);
	EXPECT_EQ(controls->getWorldAssetGUID(), meadowGuid);
	EXPECT_EQ(Orvanta::World::getNumNodes(), 4);
	EXPECT_FALSE(controls->isWorldDirty());
	EXPECT_EQ(questions, 0);

	// The new world is one the engine opens: a world without nodes.
	ASSERT_TRUE(controls->openWorld(guidOf(QStringLiteral("levels/NewWorld.world")))) << controls->lastError().toStdString();
	EXPECT_TRUE(Orvanta::World::isLoaded());
	EXPECT_EQ(Orvanta::World::getNumNodes(), 0);
}

TEST_F(WorldControlsCreate, NothingIsWrittenWhereTheProjectCannotTakeIt)
{
	struct Case
	{
		const char *name;
		Create create;
		QString folder;
		bool withAssets;
		QString error;
	};
	const Case cases[] = {
		{"missing folder", createWorld, QStringLiteral("nowhere"), true,
			QStringLiteral("Cannot create \"NewWorld.world\": \"nowhere\" is not a folder of the project.")},
		{"outside the data folder", createOSC, pathOf(QStringLiteral("..")), true,
			QStringLiteral("Cannot create \"NewScript.osc\": \"")},
		{"a file", createOSC, pathOf(QStringLiteral("grass.png")), true, QStringLiteral("Cannot create \"NewScript.osc\": \"")},
		{"no asset manager", createWorld, QStringLiteral("levels"), false,
			QStringLiteral("Cannot create \"NewWorld.world\" in \"levels\": the assets are not loaded.")},
	};
	const int before = assets->getNumAssets();
	for (const Case &c : cases)
	{
		depr::g.assetManager = c.withAssets ? assets.get() : nullptr;
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		EXPECT_TRUE(c.create(*controls, c.folder).isEmpty()) << c.name;
		EXPECT_EQ(errors.countStartingWith(c.error), 1) << c.name << ": " << errors.lines().join(QString()).toStdString();
	}
	depr::g.assetManager = assets.get();
	EXPECT_EQ(assets->getNumAssets(), before);
	EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("levels/NewWorld.world"))));
	EXPECT_FALSE(QFileInfo::exists(pathOf(QStringLiteral("../NewScript.osc"))));
}

} // namespace

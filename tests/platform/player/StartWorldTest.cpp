#include "StartWorld.h"

#include "PlayerFixture.h"
#include "TempFolder.h"

#include <Orvanta/FileSystem.h>

#include <gtest/gtest.h>

using player::StartWorld;

TEST(StartWorld, ReadsTheWorldLoadCommand)
{
	const struct
	{
		const char *command;
		bool is_world_load;
		const char *path;
	} rows[] = {
		{"world_load \"worlds/my world\"", true, "worlds/my world"},
		{"  world_load   \"a b\"  trailing", true, "a b"},
		{"world_load worlds/plain", true, "worlds/plain"},
		{"world_load \"unterminated", true, "unterminated"},
		{"world_load", true, ""},
		{"world_loader x", false, ""},
		{"engine_max_fps 30", false, ""},
	};
	for (const auto &row : rows)
	{
		QString path = QStringLiteral("untouched");
		EXPECT_EQ(StartWorld::parseWorldLoad(QString::fromUtf8(row.command), path), row.is_world_load) << row.command;
		if (row.is_world_load)
			EXPECT_EQ(path, QString::fromUtf8(row.path)) << row.command;
	}
}

TEST(StartWorld, TheWorldExtensionIsOptional)
{
	TempFolder temp;
	player_fixture::writeData(temp, "data");
	Orvanta::FileSystem::setDataPath(temp.file("data").toUtf8().constData());
	EXPECT_EQ(StartWorld::resolve("worlds/start"), "worlds/start.world");
	EXPECT_EQ(StartWorld::resolve("worlds/start.world"), "worlds/start.world");
	EXPECT_EQ(StartWorld::resolve("worlds/nowhere"), "");
	EXPECT_EQ(StartWorld::resolve("worlds"), "") << "a folder is no world";
	EXPECT_EQ(StartWorld::resolve(""), "");
	Orvanta::FileSystem::setDataPath("");
}

#include "build_tool/model/BuildFolderCheck.h"

#include "TempFolder.h"

#include <build_tool_core/EngineInfo.h>

#include <QFile>

#include <gtest/gtest.h>

namespace
{

// The window must judge the very folder the build will empty, which is named after the Project Name
// with what no file name may hold taken out.
TEST(BuildFolderCheck, ChecksTheFolderTheBuildWillEmpty)
{
	TempFolder temp;
	temp.write("elsewhere/keep.txt", "keep");
	temp.write("builds/.keep", "");
	ASSERT_TRUE(QFile::link(temp.file("elsewhere"), temp.file("builds/game")));
	build::EngineInfo engine;
	engine.data_path = temp.file("project/data");
	const QString builds = temp.file("builds");

	EXPECT_EQ(build::build_folder_name(QStringLiteral("ga:me?")), QStringLiteral("game"));
	for (const char *name : {"game", "ga:me", "g*a|m<e>"})
		EXPECT_FALSE(build::build_folder_refusal(builds, QString::fromUtf8(name), engine).isEmpty()) << name;
	const QString other = build::build_folder_refusal(builds, QStringLiteral("other"), engine);
	EXPECT_TRUE(other.isEmpty()) << other.toStdString();
}

} // namespace

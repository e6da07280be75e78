#include "ExeTesting.h"

#include <build_tool_core/executables/MainExeFilesSource.h>

#include <gtest/gtest.h>

using namespace exe_testing;
using build::FileList;
using build::MainExeFilesSource;

namespace
{

TEST(MainExeFilesSource, TheApplicationGoesIntoTheBinariesFolderUnderItsOwnName)
{
	TempFolder folder;
	const QString application = folder.write("release/Meadow_x64", "elf");
	MainExeFilesSource source(application, "bin/");
	pipeline_testing::RecordingListener listener;
	FileList out{{"/engine/libOrvanta_x64.so", "bin/libOrvanta_x64.so"}};

	source.set_icon_path(folder.file("icon.ico"));
	EXPECT_EQ(source.executable_path(), "");
	ASSERT_TRUE(source.collect(&listener, nullptr, out));
	EXPECT_EQ(out, (FileList{{"/engine/libOrvanta_x64.so", "bin/libOrvanta_x64.so"}, {application, "bin/Meadow_x64"}}));
	EXPECT_EQ(source.executable_path(), "bin/Meadow_x64");
	EXPECT_EQ(listener.descriptions(), QStringList{"Preparing main executable file."});
	EXPECT_EQ(listener.values(), (QVector<QPair<int, int>>{{1, 1}}));

	// A refused report is the answer of the source.
	listener.go_on = false;
	FileList again;
	EXPECT_FALSE(source.collect(&listener, nullptr, again));
}

TEST(MainExeFilesSource, WithoutTheApplicationTheBuildStopsNamingIt)
{
	TempFolder folder;
	folder.write("release/folder/inside", "x");
	const struct
	{
		const char *name;
		QString source;
	} cases[] = {
		{"missing", folder.file("release/Meadow_x64")},
		{"not set", QString()},
		{"a folder", folder.file("release/folder")},
	};
	for (const auto &c : cases)
	{
		MainExeFilesSource source(c.source, "bin/");
		pipeline_testing::RecordingListener listener;
		FileList out;
		QtMessages messages;
		EXPECT_FALSE(source.collect(&listener, nullptr, out)) << c.name;
		EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{QStringLiteral("[Build Tool] Required file doesn't exist (%1).").arg(c.source)})
			<< c.name;
		EXPECT_TRUE(out.isEmpty()) << c.name;
		EXPECT_EQ(source.executable_path(), "") << c.name;
		EXPECT_TRUE(listener.values().isEmpty()) << c.name;
	}
}

} // namespace

#include "ScopedEnvironment.h"
#include "TempFolder.h"

#include <os/StateFolder.h>

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <optional>

namespace
{


struct StateFolderCase
{
	const char *name;
	std::optional<QByteArray> xdg_state_home;
	const char *expected;
};

void PrintTo(const StateFolderCase &c, std::ostream *out)
{
	*out << c.name;
}

class StateFolderPath : public ::testing::TestWithParam<StateFolderCase>
{
};

TEST_P(StateFolderPath, FollowsXdgStateHomeOrTheHomeFolder)
{
	ScopedEnvironment home("HOME", QByteArray("/home/tester"));
	ScopedEnvironment state("XDG_STATE_HOME", GetParam().xdg_state_home);
	EXPECT_EQ(os::stateFolderPath(), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Environments, StateFolderPath,
	::testing::Values(StateFolderCase{"XdgSet", QByteArray("/var/state"), "/var/state/Orvanta/Editor"},
		StateFolderCase{"XdgWithTrailingSlash", QByteArray("/var/state/"), "/var/state/Orvanta/Editor"},
		StateFolderCase{"XdgUnset", std::nullopt, "/home/tester/.local/state/Orvanta/Editor"},
		StateFolderCase{"XdgEmpty", QByteArray(""), "/home/tester/.local/state/Orvanta/Editor"},
		StateFolderCase{"XdgRelativeIsIgnored", QByteArray("state"), "/home/tester/.local/state/Orvanta/Editor"}),
	[](const ::testing::TestParamInfo<StateFolderCase> &info) { return info.param.name; });

TEST(StateFolder, IsCreatedOnDemand)
{
	TempFolder folder;
	ScopedEnvironment state("XDG_STATE_HOME", folder.file("state").toUtf8());
	EXPECT_FALSE(folder.exists(QStringLiteral("state/Orvanta/Editor")));

	EXPECT_EQ(os::stateFolder(), folder.file("state/Orvanta/Editor"));
	EXPECT_TRUE(QFileInfo(folder.file("state/Orvanta/Editor")).isDir());
	// A second call finds the folder there.
	EXPECT_EQ(os::stateFolder(), folder.file("state/Orvanta/Editor"));
}

TEST(StateFolder, IsEmptyWhenItCannotBeCreated)
{
	TempFolder folder;
	folder.write("blocker", "a regular file");
	ScopedEnvironment state("XDG_STATE_HOME", folder.file("blocker").toUtf8());
	EXPECT_EQ(os::stateFolder(), QString());
}

} // namespace

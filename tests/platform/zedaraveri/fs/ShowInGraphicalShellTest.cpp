#include <zedaraveri/fs/ShowInGraphicalShell.h>

#include "LogLines.h"

#include <gtest/gtest.h>

namespace
{

// Only the path that reaches no desktop: an empty path is refused before any file manager is asked.
TEST(ShowInGraphicalShell, FailureIsLoggedAsAWarning)
{
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	fs::showInGraphicalShell(QString());
	EXPECT_EQ(warnings.lines(), QStringList{"Cannot show \"\" in the file manager\n"});
}

} // namespace

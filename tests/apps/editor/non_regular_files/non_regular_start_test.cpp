#include "PipeWatchdog.h"
#include "PresenterFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <ostream>

#include <sys/stat.h>

namespace
{

using namespace std::chrono_literals;

struct Case
{
	const char *name;
	const char *relative;
};

void PrintTo(const Case &c, std::ostream *out)
{
	*out << c.name;
}

// The editor started on a project where a file it reads at start-up is a named pipe: the start
// goes on without it, says which file it could not read, and leaves the pipe in place.
class NonRegularStart : public PresenterFixture, public ::testing::WithParamInterface<Case>
{
protected:
	void SetUp() override
	{
		pipe = folder.file(QString::fromLatin1(GetParam().relative));
		QDir().mkpath(QFileInfo(pipe).path());
		ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
		// Before the fixture reads Editor.ini.
		watchdog = std::make_unique<PipeWatchdog>(QStringList{pipe}, 1s);
		PresenterFixture::SetUp();
	}
	void TearDown() override
	{
		PresenterFixture::TearDown();
		watchdog.reset();
	}

	bool isPipe() const
	{
		struct stat info;
		return ::lstat(QFile::encodeName(pipe).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
	}
	// A line that names the pipe and says why it was not read.
	bool refusedPipe() const
	{
		const std::string path = pipe.toStdString();
		for (int i = line_index(path); i >= 0; i = line_index(path, i + 1))
			if (lines[size_t(i)].find("not a regular file") != std::string::npos)
				return true;
		return false;
	}

	QString pipe;
	std::unique_ptr<PipeWatchdog> watchdog;
};

TEST_P(NonRegularStart, StartsAndSaysWhichFileItCouldNotRead)
{
	ASSERT_TRUE(start());
	// The scan index is read by the asset scan, which ends after the start.
	EXPECT_TRUE(frames_until([&] { return refusedPipe(); })) << "no line names " << pipe.toStdString() << " as not a regular file";
	stop();
	EXPECT_EQ(watchdog->released(), 0) << "a reader waited on the pipe";
	EXPECT_TRUE(isPipe()) << "the pipe was replaced";
}

INSTANTIATE_TEST_SUITE_P(Files, NonRegularStart,
	::testing::Values(Case{"Editor.ini", "config/Editor.ini"}, Case{"project settings", "project/.editor2/settings"},
		Case{"scan index", "project/data/.editor2/assets.index"}));

} // namespace

#include "TempFolder.h"

#include "presenter/StaleTemporaries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <gtest/gtest.h>

#include <vector>

#include <sys/wait.h>
#include <unistd.h>

using OrvantaEditor::StaleTemporaries;

namespace
{

const qint64 running_pid = 4242;
const qint64 gone_pid = 4343;

bool fake_is_running(qint64 pid)
{
	return pid == running_pid;
}

QString gone(const char *pattern)
{
	return QString::fromLatin1(pattern).arg(gone_pid);
}

QString running(const char *pattern)
{
	return QString::fromLatin1(pattern).arg(running_pid);
}

} // namespace

TEST(StaleTemporaries, RecognisesOnlyTheEditorsOwnNames)
{
	const struct
	{
		const char *name;
		qint64 pid;
	} cases[] = {
		{".rock.png.meta.4343-7.tmp", 4343},		 // sidecars and runtimes
		{".editor.boot.4343-a1B2c3.tmp", 4343},	 // boot configuration
		{".world.json.17-0.tmp", 17},
		{".shared.opackage.4343.12.part", 4343}, // packages being rewritten
		{"rock.png.meta.4343-7.tmp", 0},			 // not hidden: not the editor's
		{".rock.png.meta.tmp", 0},
		{".rock.png.4343.tmp", 0},
		{".rock.png.meta.4343-7.txt", 0},
		{".4343-7.tmp", 0},
		{"notes.tmp", 0},
		{"movie.2024.1.part", 0},
		{".movie.part", 0},
		{".a.b.-7.tmp", 0},
		{".a.99999999999-7.tmp", 0},
		{".notes.1234-v2.tmp", 0},				 // a user's own: no writer names its temporaries so
		{".notes.1234-draft2.tmp1", 0},
	};
	for (const auto &c : cases)
		EXPECT_EQ(StaleTemporaries::writerOfFile(QString::fromLatin1(c.name)), c.pid) << c.name;

	EXPECT_EQ(StaleTemporaries::writerOfFolder(QStringLiteral("orvanta-editor-settings-4343-aB3xYz")), 4343);
	EXPECT_EQ(StaleTemporaries::writerOfFolder(QStringLiteral("orvanta-editor-settings-aB3xYz")), 0);
	EXPECT_EQ(StaleTemporaries::writerOfFolder(QStringLiteral("Editor-aB3xYz")), 0);
}

TEST(StaleTemporaries, RemovesOnlyStaleTemporariesOfTheProject)
{
	TempFolder project;
	TempFolder outside;
	TempFolder temp;
	const struct
	{
		QString path;
		bool removed;
	} files[] = {
		{gone("data/.rock.png.meta.%1-7.tmp"), true},
		{gone("data/levels/.first.world.%1-3.tmp"), true},
		{gone("data/.runtimes/.0a1b.texture.%1-0.tmp"), true},
		{gone("data/configs/.editor.boot.%1-Qw3rTy.tmp"), true},
		{gone("data/packages/.shared.opackage.%1.2.part"), true},
		{gone(".editor2/.user_settings.%1-1.tmp"), true},
		{running("data/configs/.editor.boot.%1-Zx9cVb.tmp"), false}, // its writer still saves
		{running("data/.rock.png.meta.%1-8.tmp"), false},
		{QStringLiteral("data/notes.tmp"), false}, // the user's files
		{QStringLiteral("data/rock.png.meta.tmp"), false},
		{gone("data/rock.png.meta.%1-7.tmp"), false},
		{gone("data/movie.%1.1.part"), false},
		{QStringLiteral("data/rock.png"), false},
		{gone("bin/.OrvantaEditor.%1-1.tmp"), false}, // outside the data folder and .editor2
	};
	for (const auto &f : files)
		project.write(f.path, "content");
	// Held open by a writer that looks gone by its pid (another pid namespace): kept.
	const QString held_path = project.write(gone("data/.held.world.%1-5.tmp"), "content");
	QFile held(held_path);
	ASSERT_TRUE(held.open(QIODevice::ReadOnly));
	// A link out of the project is not followed, and a link is not removed.
	const QString outside_temp = outside.write(gone(".outside.meta.%1-1.tmp"), "content");
	ASSERT_TRUE(QFile::link(outside.path(), project.file(QStringLiteral("data/linked"))));
	ASSERT_TRUE(QFile::link(outside_temp, project.file(gone("data/.link.meta.%1-2.tmp"))));

	temp.write(gone("orvanta-editor-settings-%1-aB3xYz/encoded.ini"), "[General]\n");
	temp.write(gone("orvanta-editor-settings-%1-aB3xYz/encoded.ini.lock"), "");
	temp.write(gone("orvanta-editor-settings-%1-cD4eFg/my notes.txt"), "the user's");
	temp.write(running("orvanta-editor-settings-%1-hI5jKl/encoded.ini"), "[General]\n");
	temp.write(gone("Editor-mN6oPq/encoded.ini"), "[General]\n");

	const int removed = StaleTemporaries::remove(
		{project.file(QStringLiteral("data")), project.file(QStringLiteral(".editor2"))}, temp.path(), fake_is_running);

	int expected = 1; // the settings encoder's stale folder
	for (const auto &f : files)
	{
		EXPECT_EQ(project.exists(f.path), !f.removed) << f.path.toStdString();
		expected += f.removed ? 1 : 0;
	}
	EXPECT_EQ(removed, expected);
	EXPECT_TRUE(QFile::exists(held_path));
	EXPECT_TRUE(QFile::exists(outside_temp));
	EXPECT_TRUE(QFileInfo(project.file(gone("data/.link.meta.%1-2.tmp"))).isSymLink());
	EXPECT_FALSE(temp.exists(gone("orvanta-editor-settings-%1-aB3xYz")));
	EXPECT_TRUE(temp.exists(gone("orvanta-editor-settings-%1-cD4eFg/my notes.txt")));
	EXPECT_TRUE(temp.exists(running("orvanta-editor-settings-%1-hI5jKl/encoded.ini")));
	EXPECT_TRUE(temp.exists(gone("Editor-mN6oPq/encoded.ini")));
}

TEST(StaleTemporaries, ThisProcessIsRunningAnEndedChildIsNot)
{
	EXPECT_TRUE(StaleTemporaries::processIsRunning(QCoreApplication::applicationPid()));
	EXPECT_FALSE(StaleTemporaries::processIsRunning(0));
	EXPECT_FALSE(StaleTemporaries::processIsRunning(-5));
	const pid_t child = fork();
	if (child == 0)
		_exit(0);
	ASSERT_GT(child, 0);
	int status = 0;
	ASSERT_EQ(waitpid(child, &status, 0), child);
	EXPECT_FALSE(StaleTemporaries::processIsRunning(child));
}

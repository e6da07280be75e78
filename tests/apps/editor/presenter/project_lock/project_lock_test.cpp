#include "PresenterFixture.h"
#include "presenter/ProjectLock.h"
#include "splash/SplashWidget.h"

#include "FolderListing.h"
#include "TempFolder.h"

#include <zedaraveri/Dialogs.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

namespace
{

using OrvantaEditor::ProjectLock;

// The id of a process that has ended.
qint64 deadPid()
{
	QProcess process;
	process.start(QStringLiteral("sleep"), {QStringLiteral("60")});
	if (!process.waitForStarted())
		return 0;
	const qint64 pid = process.processId();
	process.kill();
	process.waitForFinished();
	return pid;
}

// A lock file as this process would leave it, naming another process instead.
QByteArray lockNaming(const QString &path, qint64 pid)
{
	QByteArray content;
	{
		QLockFile lock(path);
		if (!lock.tryLock(0))
			return {};
		QFile file(path);
		file.open(QIODevice::ReadOnly);
		content = file.readAll();
	}
	return QByteArray::number(pid) + content.mid(content.indexOf('\n'));
}

qint64 pidIn(const QString &path)
{
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? file.readLine().trimmed().toLongLong() : 0;
}

// Counts the splash windows shown while it is installed on the application.
class SplashShows : public QObject
{
public:
	SplashShows() { qApp->installEventFilter(this); }
	~SplashShows() override { qApp->removeEventFilter(this); }
	int count = 0;

protected:
	bool eventFilter(QObject *watched, QEvent *event) override
	{
		if (event->type() == QEvent::Show && qobject_cast<SplashWidget *>(watched))
			++count;
		return false;
	}
};

// Sets the file's modification time that many seconds back.
bool age(const QString &path, int seconds)
{
	QFile file(path);
	return file.open(QIODevice::ReadWrite) &&
		file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

TEST(ProjectLock, OnlyALiveHolderKeepsTheProject)
{
	enum Holder
	{
		NONE,
		LIVE,
		LIVE_FOR_AN_HOUR,
		GONE,
		// A lock file that names no process: cut off before it was written, or being written now.
		UNWRITTEN_LONG_AGO,
		UNWRITTEN_JUST_NOW,
	};
	struct Case
	{
		const char *name;
		Holder holder;
		ProjectLock::Result result;
		// The holder said, for a lock held elsewhere: this process, or none (0).
		bool holderIsThisProcess;
	};
	const Case cases[] = {
		{"a project nobody holds", NONE, ProjectLock::ACQUIRED, false},
		{"a running holder", LIVE, ProjectLock::HELD_ELSEWHERE, true},
		{"a holder running for long", LIVE_FOR_AN_HOUR, ProjectLock::HELD_ELSEWHERE, true},
		{"a holder that is gone", GONE, ProjectLock::ACQUIRED, false},
		{"a lock a kill left unwritten", UNWRITTEN_LONG_AGO, ProjectLock::ACQUIRED, false},
		{"a lock its holder is writing", UNWRITTEN_JUST_NOW, ProjectLock::HELD_ELSEWHERE, false},
	};
	for (const Case &c : cases)
	{
		TempFolder project;
		const QString path = ProjectLock::lock_path(project.path());
		ASSERT_EQ(path, project.file(".editor2/editor.lock"));
		std::unique_ptr<QLockFile> other;
		if (c.holder == GONE)
		{
			const qint64 pid = deadPid();
			ASSERT_GT(pid, 0);
			QDir().mkpath(project.file(".editor2"));
			const QByteArray stale = lockNaming(path, pid);
			ASSERT_FALSE(stale.isEmpty());
			project.write(".editor2/editor.lock", stale);
		}
		else if (c.holder == UNWRITTEN_LONG_AGO || c.holder == UNWRITTEN_JUST_NOW)
		{
			project.write(".editor2/editor.lock", QByteArray());
			if (c.holder == UNWRITTEN_LONG_AGO)
			{
				ASSERT_TRUE(age(path, ProjectLock::UNWRITTEN_LOCK_SECONDS + 60));
			}
		}
		else if (c.holder != NONE)
		{
			QDir().mkpath(project.file(".editor2"));
			other = std::make_unique<QLockFile>(path);
			ASSERT_TRUE(other->tryLock(0));
			if (c.holder == LIVE_FOR_AN_HOUR)
			{
				ASSERT_TRUE(age(path, 3600));
			}
		}
		const QStringList before = listing(project.path());
		const QByteArray content = project.read(".editor2/editor.lock");
		{
			ProjectLock lock(project.path());
			ASSERT_EQ(lock.acquire(), c.result) << c.name;
			if (c.result == ProjectLock::ACQUIRED)
			{
				EXPECT_EQ(pidIn(path), QCoreApplication::applicationPid()) << c.name;
				EXPECT_EQ(lock.acquire(), ProjectLock::ACQUIRED) << c.name << ": taking it again keeps it";
			}
			else
			{
				EXPECT_EQ(lock.holder_pid(), c.holderIsThisProcess ? QCoreApplication::applicationPid() : 0) << c.name;
				EXPECT_EQ(listing(project.path()), before) << c.name << ": the holder's lock is left as it is";
				EXPECT_EQ(project.read(".editor2/editor.lock"), content) << c.name;
			}
		}
		EXPECT_EQ(QFileInfo::exists(path), c.result == ProjectLock::HELD_ELSEWHERE)
			<< c.name << ": released when its editor ends, never the other's";
	}
}

TEST(ProjectLock, AProjectWithoutRoomForALockIsSaidAndLeftAlone)
{
	TempFolder project;
	project.write(".editor2", "the user's own file");
	ProjectLock lock(project.path());
	EXPECT_EQ(lock.acquire(), ProjectLock::UNAVAILABLE);
	EXPECT_EQ(lock.error(), "cannot make the folder " + project.file(".editor2"));
	EXPECT_EQ(project.read(".editor2"), QByteArray("the user's own file"));
}

TEST(ProjectLock, APipeInTheLocksPlaceIsRefusedWithoutWaitingOnIt)
{
	TempFolder project;
	ASSERT_TRUE(QDir().mkpath(project.file(".editor2")));
	const QString path = ProjectLock::lock_path(project.path());
	ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
	ProjectLock lock(project.path());
	EXPECT_EQ(lock.acquire(), ProjectLock::UNAVAILABLE);
	EXPECT_EQ(lock.error(), path + " is not a regular file");
	EXPECT_FALSE(QFileInfo(path).isFile()) << "the pipe is left as it was";
}

TEST(ProjectLock, TheFolderItMadeStaysOnlyWithWhatWasWrittenThere)
{
	TempFolder project;
	{
		ProjectLock lock(project.path());
		ASSERT_EQ(lock.acquire(), ProjectLock::ACQUIRED);
		EXPECT_TRUE(project.exists(".editor2/editor.lock"));
	}
	EXPECT_FALSE(project.exists(".editor2")) << "a start that wrote nothing leaves the project as it was";
	{
		ProjectLock lock(project.path());
		ASSERT_EQ(lock.acquire(), ProjectLock::ACQUIRED);
		project.write(".editor2/settings", "[OrvantaEditor.Generic]\n");
	}
	EXPECT_EQ(project.read(".editor2/settings"), QByteArray("[OrvantaEditor.Generic]\n"));
	EXPECT_FALSE(project.exists(".editor2/editor.lock"));
}

class SecondEditor : public PresenterFixture
{
protected:
	QString lockPath() const { return ProjectLock::lock_path(folder.file(QStringLiteral("project"))); }

	// Starts this editor on the held project: it must say so with that text and change nothing.
	void expectRefusal(const QString &process)
	{
		// The first editor's own files, which a shutdown would clear.
		folder.write(QStringLiteral("cache/Orvanta/Editor/user/thumbnail.png"), "the first editor's");
		folder.write(QStringLiteral("project/.editor2/settings"), "[OrvantaEditor.Generic]\nthumbnail_size=120\n");
		const QStringList before = listing(folder.path());
		const QByteArray lock = folder.read(QStringLiteral("project/.editor2/editor.lock"));

		std::vector<Dialogs::Message> shown;
		Dialogs::Functions answers;
		answers.message = [&shown](const Dialogs::Message &message) {
			shown.push_back(message);
			return int(QMessageBox::Ok);
		};
		const Dialogs::Override override(answers);
		// The splash is built while the lock is taken, but shown only on a project this editor holds.
		int splashes = 0;
		{
			const SplashShows shows;
			EXPECT_FALSE(start());
			splashes = shows.count;
		}
		stop();
		EXPECT_EQ(splashes, 0);
		EXPECT_EQ(OrvantaEditor::splash_screen, nullptr);

		ASSERT_EQ(shown.size(), 1u);
		const QString project = folder.file(QStringLiteral("project"));
		EXPECT_EQ(shown[0].title, "Project Already Open");
		EXPECT_EQ(shown[0].text,
			"The project \"" + project + "\" is already open in another editor" +
				(process.isEmpty() ? QString() : " (process " + process + ")") +
				".\n\nClose that editor first: two editors on one project would write over each other's files.");
		const std::string holder = process.isEmpty() ? std::string() : " (process " + process.toStdString() + ")";
		EXPECT_GE(line_index("OrvantaEditor: the project " + project.toStdString() + " is already open in another editor" +
					  holder + "; this editor stops."),
			0);
		EXPECT_EQ(line_index("Engine:"), -1) << "the engine never started";
		EXPECT_EQ(listing(folder.path()), before) << "no scan, log, settings or cache change";
		EXPECT_EQ(folder.read(QStringLiteral("project/.editor2/editor.lock")), lock);
		EXPECT_FALSE(QFileInfo::exists(log_path));
	}
};

TEST_F(SecondEditor, StopsOnAProjectAnotherEditorHoldsAndChangesNothing)
{
	QDir().mkpath(folder.file(QStringLiteral("project/.editor2")));
	QLockFile first(lockPath());
	ASSERT_TRUE(first.tryLock(0));
	expectRefusal(QString::number(QCoreApplication::applicationPid()));
}

// The first editor has made its lock and not yet written its process into it.
TEST_F(SecondEditor, StopsOnALockBeingWrittenWithoutNamingAProcess)
{
	folder.write(QStringLiteral("project/.editor2/editor.lock"), QByteArray());
	expectRefusal(QString());
}

TEST_F(SecondEditor, TakesOverTheLockOfAnEditorThatIsGoneAndReleasesItAtExit)
{
	const qint64 gone = deadPid();
	ASSERT_GT(gone, 0);
	QDir().mkpath(folder.file(QStringLiteral("project/.editor2")));
	const QByteArray stale = lockNaming(lockPath(), gone);
	ASSERT_FALSE(stale.isEmpty());
	folder.write(QStringLiteral("project/.editor2/editor.lock"), stale);

	int splashes = 0;
	{
		const SplashShows shows;
		ASSERT_TRUE(start());
		splashes = shows.count;
	}
	EXPECT_EQ(splashes, 1);
	EXPECT_EQ(pidIn(lockPath()), QCoreApplication::applicationPid());
	stop();
	EXPECT_FALSE(QFileInfo::exists(lockPath()));
}

} // namespace

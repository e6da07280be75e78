#include "StaleTemporaries.h"

#include <Orvanta/Log.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <csignal>
#include <limits>
#include <unistd.h>

namespace OrvantaEditor
{

namespace
{

qint64 pidFrom(const QRegularExpression &pattern, const QString &name)
{
	const QRegularExpressionMatch match = pattern.match(name);
	if (!match.hasMatch())
		return 0;
	bool ok = false;
	const qint64 pid = match.captured(QStringLiteral("pid")).toLongLong(&ok);
	return ok && pid > 0 ? pid : 0;
}

// Every file some process of this user holds open, by the path its descriptor names. readlink
// never touches the file itself, so a descriptor on a hung network mount cannot stall start-up.
QSet<QString> filesHeldOpen()
{
	QSet<QString> held;
	const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
	for (const QString &process : processes)
	{
		bool numeric = false;
		process.toLongLong(&numeric);
		if (!numeric)
			continue;
		QDir fds(QStringLiteral("/proc/%1/fd").arg(process));
		for (const QString &fd : fds.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot))
		{
			char target[4096];
			const ssize_t length = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof(target));
			if (length > 0 && length < ssize_t(sizeof(target)))
				held.insert(QFile::decodeName(QByteArray(target, int(length))));
		}
	}
	return held;
}

struct Candidate
{
	QString path;
	bool folder;
};

bool removeSettingsFolder(const QString &path)
{
	// Only what the encoder writes there; anything else keeps the folder.
	QDir folder(path);
	const QFileInfoList entries =
		folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
	for (const QFileInfo &entry : entries)
	{
		if (entry.isSymLink() || !entry.isFile() || !entry.fileName().startsWith(QLatin1String("encoded.ini")))
			return false;
	}
	for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot))
		QFile::remove(folder.filePath(name));
	return QDir().rmdir(path);
}

} // namespace

qint64 StaleTemporaries::writerOfFile(const QString &file_name)
{
	// Nearly every file of a project: told apart without a pattern match.
	if (!file_name.startsWith(QLatin1Char('.'))
		|| !(file_name.endsWith(QLatin1String(".tmp")) || file_name.endsWith(QLatin1String(".part"))))
		return 0;
	static const QRegularExpression beside(QStringLiteral("^\\..+\\.(?<pid>[0-9]{1,10})-([0-9]{1,10}|[A-Za-z0-9]{6})\\.tmp$"));
	static const QRegularExpression part(QStringLiteral("^\\..+\\.(?<pid>[0-9]{1,10})\\.[0-9]{1,10}\\.part$"));
	const qint64 pid = pidFrom(beside, file_name);
	return pid ? pid : pidFrom(part, file_name);
}

qint64 StaleTemporaries::writerOfFolder(const QString &folder_name)
{
	static const QRegularExpression settings(
		QStringLiteral("^orvanta-editor-settings-(?<pid>[0-9]{1,10})-[A-Za-z0-9]{6}$"));
	return pidFrom(settings, folder_name);
}

bool StaleTemporaries::processIsRunning(qint64 pid)
{
	if (pid <= 0 || pid > std::numeric_limits<pid_t>::max())
		return false;
	return ::kill(pid_t(pid), 0) == 0 || errno != ESRCH;
}

int StaleTemporaries::remove(const QStringList &folders, const QString &temp_folder, const IsRunning &is_running)
{
	QVector<Candidate> candidates;
	QSet<QString> walked;
	for (const QString &folder : folders)
	{
		const QString root = QFileInfo(folder).canonicalFilePath();
		if (root.isEmpty() || walked.contains(root))
			continue;
		walked.insert(root);
		// Without FollowSymlinks the walk never leaves the project through a link.
		QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
			QDirIterator::Subdirectories);
		while (it.hasNext())
		{
			it.next();
			const qint64 pid = writerOfFile(it.fileName());
			if (!pid)
				continue;
			const QFileInfo info = it.fileInfo();
			if (!info.isSymLink() && info.isFile() && !is_running(pid))
				candidates.append({info.filePath(), false});
		}
	}
	if (!temp_folder.isEmpty())
	{
		const QFileInfoList entries = QDir(temp_folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
		for (const QFileInfo &info : entries)
		{
			const qint64 pid = writerOfFolder(info.fileName());
			if (pid && !info.isSymLink() && info.isDir() && info.isWritable() && !is_running(pid))
				candidates.append({info.filePath(), true});
		}
	}
	if (candidates.isEmpty())
		return 0;

	const QSet<QString> held = filesHeldOpen();
	int removed = 0;
	for (const Candidate &candidate : candidates)
	{
		if (candidate.folder)
		{
			removed += removeSettingsFolder(candidate.path) ? 1 : 0;
			continue;
		}
		if (!held.contains(QFileInfo(candidate.path).absoluteFilePath()) && QFile::remove(candidate.path))
			++removed;
	}
	return removed;
}

int StaleTemporaries::removeFromProject(const QString &project_folder, const QString &data_folder)
{
	const QStringList folders = {data_folder, QDir(project_folder).filePath(QStringLiteral(".editor2"))};
	const int removed = remove(folders, QDir::tempPath(), processIsRunning);
	Orvanta::Log::message("OrvantaEditor: %d stale temporary files of interrupted saves removed\n", removed);
	return removed;
}

} // namespace OrvantaEditor

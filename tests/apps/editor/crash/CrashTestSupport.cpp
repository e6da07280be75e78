#include "CrashTestSupport.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>

bool wait_until(const std::function<bool()> &condition, int timeout_ms)
{
	QDeadlineTimer deadline(timeout_ms);
	while (!condition())
	{
		if (deadline.hasExpired())
			return false;
		QTest::qWait(10);
	}
	return true;
}

bool process_has_ended(qint64 pid)
{
	QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
	if (!stat.open(QIODevice::ReadOnly))
		return true;
	// "pid (name) S ...": the name may hold spaces and parentheses, the state follows the last ')'.
	const QByteArray line = stat.readAll();
	const int close = line.lastIndexOf(')');
	if (close < 0 || close + 2 >= line.size())
		return true;
	const char state = line.at(close + 2);
	return state == 'Z' || state == 'X';
}

std::map<QString, QByteArray> files_in(const QString &folder)
{
	std::map<QString, QByteArray> files;
	const QDir dir(folder);
	for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
	{
		QFile file(dir.filePath(name));
		files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
	}
	return files;
}

#pragma once

#include <Orvanta/Log.h>

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

// Records the engine log lines of one level while it exists; lines may come from any thread.
class LogLines
{
public:
	explicit LogLines(Orvanta::Log::Level level)
		: level_(level)
	{
		id_ = Orvanta::Log::addListener([this](Orvanta::Log::Level level, const char *text) {
			if (level != level_)
				return;
			QMutexLocker lock(&mutex_);
			lines_.append(QString::fromUtf8(text));
		});
	}
	~LogLines() { Orvanta::Log::removeListener(id_); }
	LogLines(const LogLines &) = delete;
	LogLines &operator=(const LogLines &) = delete;

	QStringList lines() const
	{
		QMutexLocker lock(&mutex_);
		return lines_;
	}
	int countStartingWith(const QString &prefix) const
	{
		int n = 0;
		for (const QString &line : lines())
			n += line.startsWith(prefix) ? 1 : 0;
		return n;
	}

private:
	const Orvanta::Log::Level level_;
	mutable QMutex mutex_;
	QStringList lines_;
	int id_ = 0;
};

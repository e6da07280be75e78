#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <deque>

// Lines waiting for the GUI thread. Any thread may push; the oldest lines are dropped beyond the
// capacity, so a console that is not updated for a long time cannot grow without bound.
class LogLineQueue
{
public:
	explicit LogLineQueue(int capacity);

	// One log entry; it may hold several lines and usually ends with a newline.
	void push(const QString &text);
	// The queued lines, oldest first, preceded by a note when lines were dropped.
	QStringList take();

private:
	QMutex mutex_;
	std::deque<QString> lines_;
	const int capacity_;
	int dropped_ = 0;
	// Lets the per-frame take() return without locking or allocating while nothing was logged.
	std::atomic<bool> pending_{false};
};

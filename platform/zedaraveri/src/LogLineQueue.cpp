#include "LogLineQueue.h"

#include <QMutexLocker>

LogLineQueue::LogLineQueue(int capacity)
	: capacity_(qMax(capacity, 1))
{
}

void LogLineQueue::push(const QString &text)
{
	QString entry = text;
	if (entry.endsWith(QLatin1Char('\n')))
		entry.chop(1);
	const QStringList lines = entry.split(QLatin1Char('\n'));

	QMutexLocker lock(&mutex_);
	for (const QString &line : lines)
		lines_.push_back(line);
	while (int(lines_.size()) > capacity_)
	{
		lines_.pop_front();
		++dropped_;
	}
	pending_.store(true, std::memory_order_release);
}

QStringList LogLineQueue::take()
{
	// Read first: the frame asks every time, and a plain load costs far less than the exchange.
	if (!pending_.load(std::memory_order_relaxed) || !pending_.exchange(false, std::memory_order_acquire))
		return QStringList();
	QMutexLocker lock(&mutex_);
	QStringList lines;
	lines.reserve(int(lines_.size()) + 1);
	if (dropped_ > 0)
		lines.append(QStringLiteral("... %1 earlier lines were dropped").arg(dropped_));
	for (QString &line : lines_)
		lines.append(std::move(line));
	lines_.clear();
	dropped_ = 0;
	return lines;
}

#include "ParallelRanges.h"

#include <QPair>
#include <QThreadPool>
#include <QVector>
#include <QtConcurrent/QtConcurrentMap>

namespace build
{

namespace
{

// Enough ranges that a thread finishing early takes another, none so small that handing it over
// costs more than its work.
constexpr int ranges_per_thread = 4;
constexpr int smallest_range = 16;

} // namespace

void for_each_range(int count, int minimum, const std::function<void(int begin, int end)> &work)
{
	if (count <= 0)
		return;
	if (count < minimum)
	{
		work(0, count);
		return;
	}
	const int threads = qMax(1, QThreadPool::globalInstance()->maxThreadCount());
	const int ranges = qMax(1, qMin(threads * ranges_per_thread, count / smallest_range));
	QVector<QPair<int, int>> bounds;
	bounds.reserve(ranges);
	for (int range = 0; range < ranges; ++range)
		bounds.append({int(qint64(count) * range / ranges), int(qint64(count) * (range + 1) / ranges)});
	QtConcurrent::blockingMap(bounds, [&work](const QPair<int, int> &bound) { work(bound.first, bound.second); });
}

} // namespace build

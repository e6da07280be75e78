#include "StallWatchdog.h"

namespace
{

const qint64 STALL_NS = 100 * 1000 * 1000;
const double STALL_MS = STALL_NS / 1e6;

} // namespace

StallWatchdog::StallWatchdog(QObject *parent)
	: QObject(parent)
	, stacks_(STALL_MS)
{
	timer_.setTimerType(Qt::PreciseTimer);
	timer_.setInterval(1);
	connect(&timer_, &QTimer::timeout, this, &StallWatchdog::tick);
	restart();
	timer_.start();
}

void StallWatchdog::restart()
{
	watch_.start();
	last_ns_ = 0;
	longest_ns_ = 0;
	stalls_ = 0;
}

void StallWatchdog::tick()
{
	const qint64 now = watch_.nsecsElapsed();
	const qint64 gap = now - last_ns_;
	last_ns_ = now;
	++ticks_;
	stacks_.tick();
	if (gap > longest_ns_)
		longest_ns_ = gap;
	if (gap > STALL_NS)
		++stalls_;
}

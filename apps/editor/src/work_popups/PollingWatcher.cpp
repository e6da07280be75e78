#include "PollingWatcher.h"

namespace
{

const int CHECK_INTERVAL_MS = 1000;

} // namespace

PollingWatcher::PollingWatcher(std::function<int()> count, QObject *parent)
	: QObject(parent)
	, timer_(new core::ThrottlingTimer(this))
	, count_(std::move(count))
{
	connect(timer_, &core::ThrottlingTimer::expired, this, &PollingWatcher::onTimerExpired);
}

void PollingWatcher::setWorkCount(std::function<int()> count)
{
	count_ = std::move(count);
}

void PollingWatcher::begin()
{
	active_ = true;
	timer_->postpone(CHECK_INTERVAL_MS);
}

void PollingWatcher::onTimerExpired()
{
	if (count_() != 0)
	{
		timer_->postpone(CHECK_INTERVAL_MS);
		return;
	}
	active_ = false;
	emit finished();
}

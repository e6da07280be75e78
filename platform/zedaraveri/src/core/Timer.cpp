#include <zedaraveri/core/Timer.h>

#include <Orvanta/Trace.h>

namespace core
{

Timer::Timer(std::function<void()> callback, QObject *parent)
	: QObject(parent)
	, callback_(std::move(callback))
{
	Orvanta::Trace::record("created core::Timer");
	connect(&timer_, &QTimer::timeout, this, &Timer::fire);
}

Timer::~Timer()
{
	timer_.stop();
	Orvanta::Trace::record("destroyed core::Timer");
}

void Timer::setCallback(std::function<void()> callback)
{
	callback_ = std::move(callback);
}

void Timer::callOnce(int ms, Qt::TimerType type)
{
	start(ms, type, true);
}

void Timer::callOnce(int ms)
{
	start(ms, Qt::CoarseTimer, true);
}

void Timer::callEach(int ms, Qt::TimerType type)
{
	start(ms, type, false);
}

void Timer::callEach(int ms)
{
	start(ms, Qt::CoarseTimer, false);
}

bool Timer::isActive() const
{
	return timer_.isActive();
}

void Timer::cancel()
{
	timer_.stop();
}

void Timer::start(int ms, Qt::TimerType type, bool singleShot)
{
	timer_.setTimerType(type);
	timer_.setSingleShot(singleShot);
	timer_.start(qMax(ms, 0));
}

void Timer::fire()
{
	// A copy: the callback may replace itself or delete this timer while it runs.
	const std::function<void()> callback = callback_;
	if (callback)
		callback();
}

} // namespace core

#include <zedaraveri/core/ThrottlingTimer.h>

#include <algorithm>
#include <climits>
#include <atomic>
#include <cmath>

namespace core
{

namespace
{
std::atomic<double> scale{1.0};
} // namespace

ThrottlingTimer::ThrottlingTimer(QObject *parent)
	: QObject(parent)
{
	timer_.setSingleShot(true);
	connect(&timer_, &QTimer::timeout, this, &ThrottlingTimer::expired);
}

void ThrottlingTimer::postpone(int ms)
{
	const double scaled = std::max(0, ms) * scale.load();
	timer_.start(static_cast<int>(std::clamp(std::lround(scaled), 1L, static_cast<long>(INT_MAX))));
}

void ThrottlingTimer::stop()
{
	timer_.stop();
}

bool ThrottlingTimer::isActive() const
{
	return timer_.isActive();
}

void ThrottlingTimer::setIntervalScale(double newScale)
{
	// A scale that is not a positive number would stop the countdown from meaning anything.
	if (std::isfinite(newScale) && newScale > 0.0)
		scale.store(newScale);
}

double ThrottlingTimer::intervalScale()
{
	return scale.load();
}

} // namespace core

#include <zedaraveri/ScopeTimer.h>

Q_LOGGING_CATEGORY(timingCategory, "orvanta.timing", QtWarningMsg)

ScopeTimer::ScopeTimer(const char *label) : label_(label)
{
	timer_.start();
}

ScopeTimer::~ScopeTimer()
{
	qCDebug(timingCategory, "%s: %.3f ms", label_ ? label_ : "", static_cast<double>(timer_.nsecsElapsed()) / 1e6);
}

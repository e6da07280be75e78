#pragma once

#include <QElapsedTimer>
#include <QLoggingCategory>

// The category timed steps report to; off unless enabled
// (QT_LOGGING_RULES="orvanta.timing.debug=true").
Q_DECLARE_LOGGING_CATEGORY(timingCategory)

// Times the scope it lives in and reports "<label>: <n> ms" to the timing category when it ends.
// The label must outlive the timer (a string literal such as "Cleaner::build_graph").
class ScopeTimer
{
public:
	explicit ScopeTimer(const char *label);
	~ScopeTimer();

	ScopeTimer(const ScopeTimer &) = delete;
	ScopeTimer &operator=(const ScopeTimer &) = delete;

	qint64 elapsedMs() const { return timer_.elapsed(); }

private:
	const char *label_;
	QElapsedTimer timer_;
};

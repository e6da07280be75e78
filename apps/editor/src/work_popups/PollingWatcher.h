#pragma once

#include <zedaraveri/core/ThrottlingTimer.h>

#include <QObject>

#include <functional>

// Busy from begin() until the first look that finds no work left: looks come a second after the
// last begin() and then every second while work remains; finished() when it turns idle.
class PollingWatcher : public QObject
{
	Q_OBJECT

public:
	bool isActive() const { return active_; }
	// Where the amount of work left is read.
	void setWorkCount(std::function<int()> count);

signals:
	void finished();

protected:
	PollingWatcher(std::function<int()> count, QObject *parent);

	int workCount() const { return count_(); }
	void begin();

private:
	void onTimerExpired();

	core::ThrottlingTimer *timer_;
	std::function<int()> count_;
	bool active_ = false;
};

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "StallStacks.h"

// The longest time the GUI thread went without turning its event loop, seen by a 1 ms timer: any
// gap between two of its ticks beyond the millisecond is time the GUI thread spent elsewhere, with
// no input handled and nothing painted meanwhile.
class StallWatchdog : public QObject
{
	Q_OBJECT

public:
	explicit StallWatchdog(QObject *parent = nullptr);

	// Forgets what was seen so far and starts a new watch.
	void restart();
	double longestGapMs() const { return longest_ns_ / 1e6; }
	// Ticks over 100 ms.
	int stalls() const { return stalls_; }
	int ticks() const { return ticks_; }
	double elapsedMs() const { return watch_.nsecsElapsed() / 1e6; }
	// While on, a gap over 100 ms prints the GUI thread's stack to stderr (StallStacks).
	void printStallStacks(bool on) { stacks_.arm(on); }

private:
	void tick();

	QTimer timer_;
	QElapsedTimer watch_;
	qint64 last_ns_ = 0;
	qint64 longest_ns_ = 0;
	int stalls_ = 0;
	int ticks_ = 0;
	StallStacks stacks_;
};

#pragma once

#include <QObject>
#include <QTimer>

namespace core
{

// A single-shot countdown that each postpone() starts again; expired() when it runs out.
class ThrottlingTimer : public QObject
{
	Q_OBJECT

public:
	explicit ThrottlingTimer(QObject *parent = nullptr);

	void postpone(int ms);
	void stop();
	bool isActive() const;

	// Tests shorten every countdown: postpone(ms) then waits ms * scale (at least 1 ms).
	static void setIntervalScale(double scale);
	static double intervalScale();

Q_SIGNALS:
	void expired();

private:
	QTimer timer_;
};

} // namespace core

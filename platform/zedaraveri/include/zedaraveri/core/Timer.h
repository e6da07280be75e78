#pragma once

#include <zedaraveri/core/TimerInterface.h>

#include <QObject>
#include <QTimer>

namespace core
{

// TimerInterface over a QTimer. A 0 ms interval calls back on every turn of the event loop; Qt does
// not fire the timer again while its callback runs, even from a nested event loop.
class Timer : public QObject, public TimerInterface
{
	Q_OBJECT

public:
	explicit Timer(std::function<void()> callback = {}, QObject *parent = nullptr);
	~Timer() override;

	void setCallback(std::function<void()> callback) override;
	void callOnce(int ms, Qt::TimerType type) override;
	void callOnce(int ms) override;
	void callEach(int ms, Qt::TimerType type) override;
	void callEach(int ms) override;
	bool isActive() const override;
	void cancel() override;

private:
	void start(int ms, Qt::TimerType type, bool singleShot);
	void fire();

	QTimer timer_;
	std::function<void()> callback_;
};

} // namespace core

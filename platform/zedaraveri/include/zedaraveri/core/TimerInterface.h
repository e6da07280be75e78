#pragma once

#include <Qt>

#include <functional>

namespace core
{

// A timer that calls one function on the GUI thread; an interface so that tests can drive code
// that steps on a timer. The order of the operations is part of the library's binary interface.
class TimerInterface
{
public:
	virtual ~TimerInterface();
	virtual void setCallback(std::function<void()> callback) = 0;
	virtual void callOnce(int ms, Qt::TimerType type) = 0;
	virtual void callOnce(int ms) = 0;
	virtual void callEach(int ms, Qt::TimerType type) = 0;
	virtual void callEach(int ms) = 0;
	virtual bool isActive() const = 0;
	virtual void cancel() = 0;
};

} // namespace core

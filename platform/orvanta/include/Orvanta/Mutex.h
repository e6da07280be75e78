#pragma once

#include <mutex>

namespace Orvanta
{

// The engine's lock: a plain mutex with the engine's names, and a guard for a scope.
class Mutex
{
public:
	void lock() { mutex_.lock(); }
	void unlock() { mutex_.unlock(); }
	bool tryLock() { return mutex_.try_lock(); }

private:
	std::mutex mutex_;
};

class ScopedLock
{
public:
	explicit ScopedLock(Mutex &mutex) : mutex_(mutex) { mutex_.lock(); }
	~ScopedLock() { mutex_.unlock(); }
	ScopedLock(const ScopedLock &) = delete;
	ScopedLock &operator=(const ScopedLock &) = delete;

private:
	Mutex &mutex_;
};

} // namespace Orvanta

#pragma once

#include <pthread.h>

namespace Orvanta
{

// A shared mutex whose waiting writer holds up new readers. std::shared_mutex on glibc prefers
// readers, so a worker thread that keeps reading could hold off the GUI thread's writes for good.
// Usable with std::shared_lock and std::unique_lock; a writer must not lock it twice.
class WriterPreferringMutex
{
public:
	WriterPreferringMutex()
	{
		pthread_rwlockattr_t attributes;
		pthread_rwlockattr_init(&attributes);
		pthread_rwlockattr_setkind_np(&attributes, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
		pthread_rwlock_init(&lock_, &attributes);
		pthread_rwlockattr_destroy(&attributes);
	}
	~WriterPreferringMutex() { pthread_rwlock_destroy(&lock_); }
	WriterPreferringMutex(const WriterPreferringMutex &) = delete;
	WriterPreferringMutex &operator=(const WriterPreferringMutex &) = delete;

	void lock() { pthread_rwlock_wrlock(&lock_); }
	void unlock() { pthread_rwlock_unlock(&lock_); }
	void lock_shared() { pthread_rwlock_rdlock(&lock_); }
	void unlock_shared() { pthread_rwlock_unlock(&lock_); }

private:
	pthread_rwlock_t lock_;
};

} // namespace Orvanta

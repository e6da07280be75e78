#pragma once

#include <QFile>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// While it lives, a reader stuck on one of the named pipes for longer than `patience` is let go by
// opening and closing the pipe's other end (the reader then sees an empty file), and counted: a
// regression fails the test instead of hanging the suite. Readers that refuse the pipe never hold it
// open long enough to be seen.
class PipeWatchdog
{
public:
	PipeWatchdog(const QStringList &pipes, std::chrono::milliseconds patience)
	{
		for (const QString &pipe : pipes)
			pipes_.append(QFile::encodeName(pipe));
		thread_ = std::thread([this, patience] { watch(patience); });
	}
	~PipeWatchdog()
	{
		{
			std::lock_guard<std::mutex> lock(mutex_);
			stopped_ = true;
		}
		wake_.notify_all();
		thread_.join();
	}
	PipeWatchdog(const PipeWatchdog &) = delete;
	PipeWatchdog &operator=(const PipeWatchdog &) = delete;

	// How many times a reader waiting on a pipe had to be let go.
	int released() const { return released_; }

private:
	void watch(std::chrono::milliseconds patience)
	{
		std::unique_lock<std::mutex> lock(mutex_);
		if (wake_.wait_for(lock, patience, [this] { return stopped_; }))
			return;
		// A write end opens without waiting only while something holds the read end.
		do
			for (const QByteArray &pipe : pipes_)
			{
				const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
				if (fd >= 0)
				{
					::close(fd);
					++released_;
				}
			}
		while (!wake_.wait_for(lock, std::chrono::milliseconds(20), [this] { return stopped_; }));
	}

	QList<QByteArray> pipes_;
	std::mutex mutex_;
	std::condition_variable wake_;
	bool stopped_ = false;
	std::atomic<int> released_{0};
	std::thread thread_;
};

#include <zedaraveri/render/TextureTransfer.h>

#include <QRunnable>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace
{

// Transfers rasterise: their own pool, so they neither wait behind nor hold up Qt's global one.
QThreadPool &transferPool()
{
	static QThreadPool pool;
	return pool;
}

// How long wait() sleeps between calls of its callback.
const int WAIT_SLICE_MS = 5;

bool hasEnded(int state)
{
	return state == TextureTransfer::STATE_DONE || state == TextureTransfer::STATE_FAILED;
}

} // namespace

// What the worker shares with the transfer: whichever lets go last frees it, so a transfer may be
// destroyed while its worker runs.
struct TextureTransfer::Shared
{
	std::mutex mutex;
	std::condition_variable ended;
	int state = STATE_IDLE;
	Orvanta::Image image;
	bool taken = false;
	// Set when nobody waits for the picture any more: a worker that has not started skips the drawing.
	std::atomic<bool> abandoned{false};
};

TextureTransfer::TextureTransfer() : shared_(std::make_shared<Shared>()) {}

TextureTransfer::~TextureTransfer()
{
	shared_->abandoned = true;
}

void TextureTransfer::asyncTransferRender(const Orvanta::Ptr<Orvanta::Texture> &texture)
{
	shared_->abandoned = true;
	shared_ = std::make_shared<Shared>();
	if (!texture)
	{
		shared_->state = STATE_FAILED;
		return;
	}
	shared_->state = STATE_RUNNING;
	std::shared_ptr<Shared> shared = shared_;
	QRunnable *job = QRunnable::create([shared, texture] {
		if (shared->abandoned)
			return;
		Orvanta::Image image;
		const bool drawn = texture->resolve(image);
		{
			std::lock_guard<std::mutex> lock(shared->mutex);
			shared->image = std::move(image);
			shared->state = drawn ? STATE_DONE : STATE_FAILED;
		}
		shared->ended.notify_all();
	});
	transferPool().start(job);
}

int TextureTransfer::getState() const
{
	std::lock_guard<std::mutex> lock(shared_->mutex);
	return shared_->state;
}

bool TextureTransfer::wait(const std::function<void()> &on_wait, int timeout_ms)
{
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
	std::unique_lock<std::mutex> lock(shared_->mutex);
	for (;;)
	{
		if (hasEnded(shared_->state))
			return true;
		// An idle transfer has nothing to wait for.
		if (shared_->state == STATE_IDLE)
			return false;
		const auto now = std::chrono::steady_clock::now();
		if (now >= deadline)
			return false;
		const auto slice = std::min<std::chrono::steady_clock::duration>(deadline - now,
			std::chrono::milliseconds(WAIT_SLICE_MS));
		if (shared_->ended.wait_for(lock, slice, [this] { return hasEnded(shared_->state); }))
			return true;
		if (on_wait)
		{
			// The callback may run for a while (an event loop): the worker must be free to finish.
			lock.unlock();
			on_wait();
			lock.lock();
		}
	}
}

bool TextureTransfer::takeImage(Orvanta::Image &image)
{
	std::lock_guard<std::mutex> lock(shared_->mutex);
	if (shared_->state != STATE_DONE || shared_->taken)
		return false;
	image = std::move(shared_->image);
	shared_->image = Orvanta::Image();
	shared_->taken = true;
	return true;
}

void TextureTransfer::setMaxThreads(int threads)
{
	transferPool().setMaxThreadCount(threads > 0 ? threads : QThread::idealThreadCount());
}

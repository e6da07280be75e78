#include <Orvanta/Render.h>

#include <atomic>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace Orvanta
{

namespace
{

struct PendingTransfer
{
	Render::TransferCallback callback;
	Ptr<Image> image;
};

struct Transfers
{
	std::mutex mutex;
	std::vector<PendingTransfer> pending;
	// pending.size(), readable without the lock: the engine asks every iteration.
	std::atomic<int> count{0};
};

Transfers &transfers()
{
	static Transfers t;
	return t;
}

// What a read-back gives: level 0 (a recorded drawing carried out first), bottom row first as a
// GPU hands it over; an empty picture for a null or empty texture or when memory runs out.
Ptr<Image> readBack(const Ptr<Texture> &texture)
{
	Ptr<Image> image = std::make_shared<Image>();
	if (!texture || texture->isEmpty())
		return image;
	try
	{
		texture->resolve(*image);
		image->flipY();
	}
	catch (const std::bad_alloc &)
	{
		*image = Image();
	}
	return image;
}

} // namespace

void Render::transferTextureToImage(const TransferCallback &callback, const Ptr<Texture> &texture)
{
	const Ptr<Image> image = readBack(texture);
	if (callback)
		callback(image);
}

void Render::asyncTransferTextureToImage(const TransferCallback &callback, const Ptr<Texture> &texture)
{
	if (!callback)
		return;
	PendingTransfer transfer{callback, readBack(texture)};
	Transfers &t = transfers();
	std::lock_guard<std::mutex> lock(t.mutex);
	t.pending.push_back(std::move(transfer));
	t.count.store(static_cast<int>(t.pending.size()), std::memory_order_release);
}

void Render::deliverTransfers()
{
	Transfers &t = transfers();
	// Nearly every frame has none: no lock taken then.
	if (t.count.load(std::memory_order_acquire) == 0)
		return;
	// Taken out first: a callback may ask for the next transfer, which belongs to the next iteration.
	std::vector<PendingTransfer> ready;
	{
		std::lock_guard<std::mutex> lock(t.mutex);
		ready.swap(t.pending);
		t.count.store(0, std::memory_order_release);
	}
	for (PendingTransfer &transfer : ready)
		transfer.callback(transfer.image);
}

void Render::dropTransfers()
{
	Transfers &t = transfers();
	std::vector<PendingTransfer> dropped;
	{
		std::lock_guard<std::mutex> lock(t.mutex);
		dropped.swap(t.pending);
		t.count.store(0, std::memory_order_release);
	}
	// The callbacks' captures are released outside the lock: one may hold the last reference to
	// something whose destruction asks for a transfer.
}

int Render::getNumPendingTransfers()
{
	return transfers().count.load(std::memory_order_acquire);
}

} // namespace Orvanta

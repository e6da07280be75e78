#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Texture.h>

#include <functional>
#include <memory>

// Reads a texture back into memory on a worker thread, carrying out its recorded drawing first (the
// renderer rasterises there). Made and polled on one thread (the GUI thread); destroying a transfer
// that still runs abandons it: the worker finishes and its picture is dropped.
class TextureTransfer
{
public:
	enum STATE
	{
		STATE_IDLE = 0,
		STATE_RUNNING = 1,
		STATE_DONE = 2,
		// The drawing failed or the texture was null: no picture will come.
		STATE_FAILED = 3,
	};

	TextureTransfer();
	~TextureTransfer();
	TextureTransfer(const TextureTransfer &) = delete;
	TextureTransfer &operator=(const TextureTransfer &) = delete;

	// Starts reading the texture back; a transfer started before is abandoned.
	void asyncTransferRender(const Orvanta::Ptr<Orvanta::Texture> &texture);
	int getState() const;
	// Waits up to timeout_ms for the transfer to end, calling on_wait (when set) between short waits;
	// true when it has ended (done or failed). An idle transfer gives false at once.
	bool wait(const std::function<void()> &on_wait, int timeout_ms);
	// Moves the picture into image once done; false (image untouched) otherwise, and after the
	// picture was taken.
	bool takeImage(Orvanta::Image &image);

	// The worker threads transfers run on (0 or less: one per core, the default); tests lower it
	// to see transfers wait.
	static void setMaxThreads(int threads);

private:
	struct Shared;
	std::shared_ptr<Shared> shared_;
};

#include <zedaraveri/render/TextureTransfer.h>

// TODO(render): worker threads.

struct TextureTransfer::Shared
{
	int state = STATE_IDLE;
	Orvanta::Image image;
};

TextureTransfer::TextureTransfer() : shared_(std::make_shared<Shared>()) {}

TextureTransfer::~TextureTransfer() = default;

void TextureTransfer::asyncTransferRender(const Orvanta::Ptr<Orvanta::Texture> &texture)
{
	shared_ = std::make_shared<Shared>();
	if (!texture || !texture->resolve(shared_->image))
		shared_->state = STATE_FAILED;
	else
		shared_->state = STATE_DONE;
}

int TextureTransfer::getState() const
{
	return shared_->state;
}

bool TextureTransfer::wait(const std::function<void()> &on_wait, int timeout_ms)
{
	(void)on_wait;
	(void)timeout_ms;
	return shared_->state == STATE_DONE || shared_->state == STATE_FAILED;
}

bool TextureTransfer::takeImage(Orvanta::Image &image)
{
	if (shared_->state != STATE_DONE)
		return false;
	image = std::move(shared_->image);
	return true;
}

void TextureTransfer::setMaxThreads(int threads)
{
	(void)threads;
}

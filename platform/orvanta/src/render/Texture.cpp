#include <Orvanta/Texture.h>

#include <algorithm>

namespace Orvanta
{

Ptr<Texture> Texture::create2D(int width, int height, int format)
{
	Ptr<Texture> texture(new Texture());
	texture->image_ = Image(0, 0, format);
	if (!texture->image_.resize(std::max(width, 1), std::max(height, 1)))
		return nullptr;
	return texture;
}

int Texture::getWidth() const
{
	std::lock_guard<std::mutex> lock(mutex_);
	return image_.getWidth();
}

int Texture::getHeight() const
{
	std::lock_guard<std::mutex> lock(mutex_);
	return image_.getHeight();
}

int Texture::getFormat() const
{
	std::lock_guard<std::mutex> lock(mutex_);
	return image_.getFormat();
}

void Texture::record(Drawing drawing)
{
	std::lock_guard<std::mutex> lock(mutex_);
	pending_ = std::move(drawing);
}

bool Texture::hasPendingDrawing() const
{
	std::lock_guard<std::mutex> lock(mutex_);
	return static_cast<bool>(pending_);
}

bool Texture::resolve(Image &out)
{
	std::lock_guard<std::mutex> lock(mutex_);
	bool ok = true;
	if (pending_)
	{
		Drawing drawing = std::move(pending_);
		pending_ = nullptr;
		Image drawn = image_;
		ok = drawing(drawn);
		if (ok && drawn.getWidth() == image_.getWidth() && drawn.getHeight() == image_.getHeight() &&
			drawn.getFormat() == image_.getFormat())
			image_ = std::move(drawn);
		else
			ok = false;
	}
	out = image_;
	return ok;
}

} // namespace Orvanta

#include <Orvanta/Texture.h>

#include "Texels.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace Orvanta
{

namespace
{

// A zeroed picture; false (and empty) when the size or format is refused or memory runs out.
bool allocate(Image &image, int width, int height, int format)
{
	try
	{
		if (image.create2D(width, height, format))
			return true;
	}
	catch (const std::bad_alloc &)
	{
	}
	image = Image();
	return false;
}

// The 2 x 2 box from source texels (2x, 2x + 1) x (2y, 2y + 1), the last row or column repeated where
// the source has no second one (a side of 1).
void boxHalve(const Image &source, Image &target)
{
	const int sw = source.getWidth();
	const int sh = source.getHeight();
	const int tw = target.getWidth();
	const int th = target.getHeight();
	const int format = source.getFormat();
	if (format == target.getFormat() && Texels::is8Bit(format))
	{
		const size_t channels = static_cast<size_t>(Texels::channels8(format));
		const uint8_t *src = source.getPixels();
		uint8_t *dst = target.getPixels();
		for (int y = 0; y < th; ++y)
		{
			const uint8_t *row0 = src + static_cast<size_t>(std::min(2 * y, sh - 1)) * static_cast<size_t>(sw) * channels;
			const uint8_t *row1 = src + static_cast<size_t>(std::min(2 * y + 1, sh - 1)) * static_cast<size_t>(sw) * channels;
			uint8_t *out = dst + static_cast<size_t>(y) * static_cast<size_t>(tw) * channels;
			for (int x = 0; x < tw; ++x)
			{
				const size_t x0 = static_cast<size_t>(std::min(2 * x, sw - 1)) * channels;
				const size_t x1 = static_cast<size_t>(std::min(2 * x + 1, sw - 1)) * channels;
				for (size_t c = 0; c < channels; ++c)
					out[c] = static_cast<uint8_t>((row0[x0 + c] + row0[x1 + c] + row1[x0 + c] + row1[x1 + c] + 2) >> 2);
				out += channels;
			}
		}
		return;
	}
	for (int y = 0; y < th; ++y)
	{
		const int y0 = std::min(2 * y, sh - 1);
		const int y1 = std::min(2 * y + 1, sh - 1);
		for (int x = 0; x < tw; ++x)
		{
			const int x0 = std::min(2 * x, sw - 1);
			const int x1 = std::min(2 * x + 1, sw - 1);
			const Math::vec4 a = Texels::read(source, x0, y0);
			const Math::vec4 b = Texels::read(source, x1, y0);
			const Math::vec4 c = Texels::read(source, x0, y1);
			const Math::vec4 d = Texels::read(source, x1, y1);
			Texels::write(target, x, y,
				Math::vec4((a.x + b.x + c.x + d.x) * 0.25f, (a.y + b.y + c.y + d.y) * 0.25f,
					(a.z + b.z + c.z + d.z) * 0.25f, (a.w + b.w + c.w + d.w) * 0.25f));
		}
	}
}

// The nearest source texel to each target texel's centre.
void copyNearest(const Image &source, Image &target)
{
	const int tw = target.getWidth();
	const int th = target.getHeight();
	for (int y = 0; y < th; ++y)
	{
		const int sy = Texels::nearest(y, th, source.getHeight());
		for (int x = 0; x < tw; ++x)
			Texels::write(target, x, y, Texels::read(source, Texels::nearest(x, tw, source.getWidth()), sy));
	}
}

} // namespace

Ptr<Texture> Texture::create()
{
	return Ptr<Texture>(new Texture());
}

Ptr<Texture> Texture::create2D(int width, int height, int format)
{
	Ptr<Texture> texture(new Texture());
	texture->image_ = Image(0, 0, format);
	if (!texture->image_.resize(std::max(width, 1), std::max(height, 1)))
		return nullptr;
	return texture;
}

int Texture::getImageFormat(int texture_format)
{
	switch (texture_format)
	{
	case FORMAT_R8: return Image::FORMAT_R8;
	case FORMAT_RGBA8: return Image::FORMAT_RGBA8;
	case FORMAT_RGBA16F: return Image::FORMAT_RGBA16F;
	case FORMAT_R32F: return Image::FORMAT_R32F;
	default: return -1;
	}
}

bool Texture::create2D(int width, int height, int format, int flags)
{
	std::lock_guard<std::mutex> lock(mutex_);
	mips_.clear();
	pending_ = nullptr;
	const int image_format = getImageFormat(format);
	if (width < 1 || height < 1 || width > MAX_SIZE || height > MAX_SIZE || image_format < 0
		|| !allocate(image_, width, height, image_format))
	{
		image_ = Image();
		format_ = -1;
		flags_ = 0;
		return false;
	}
	format_ = format;
	flags_ = flags;
	return true;
}

bool Texture::create(const Ptr<Image> &image, int flags)
{
	int format = FORMAT_RGBA8;
	if (image)
	{
		switch (image->getFormat())
		{
		case Image::FORMAT_R8: format = FORMAT_R8; break;
		case Image::FORMAT_R32F: format = FORMAT_R32F; break;
		case Image::FORMAT_RGB16F:
		case Image::FORMAT_RGBA16F: format = FORMAT_RGBA16F; break;
		default: break;
		}
	}
	const int width = image ? image->getWidth() : 0;
	const int height = image ? image->getHeight() : 0;
	if (!create2D(width, height, format, flags))
		return false;
	std::lock_guard<std::mutex> lock(mutex_);
	if (image->getFormat() == image_.getFormat() && !image->isArray())
	{
		image_ = *image;
		return true;
	}
	// Layer 0, converted to the format kept.
	if (!image_.copy(*image, 0, 0, 0, 0, width, height))
	{
		image_ = Image();
		format_ = -1;
		flags_ = 0;
		return false;
	}
	return true;
}

void Texture::clear()
{
	std::lock_guard<std::mutex> lock(mutex_);
	image_ = Image();
	mips_.clear();
	format_ = -1;
	flags_ = 0;
	pending_ = nullptr;
}

bool Texture::isEmpty() const
{
	std::lock_guard<std::mutex> lock(mutex_);
	return image_.isEmpty();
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
	return format_ >= 0 ? format_ : image_.getFormat();
}

int Texture::getFlags() const
{
	std::lock_guard<std::mutex> lock(mutex_);
	return flags_;
}

const Image &Texture::getMipmap(int level) const
{
	static const Image none;
	if (level == 0)
		return image_;
	if (level < 0 || level > static_cast<int>(mips_.size()))
		return none;
	return mips_[static_cast<size_t>(level - 1)];
}

bool Texture::createMipmaps()
{
	std::lock_guard<std::mutex> lock(mutex_);
	mips_.clear();
	if (image_.isEmpty())
		return false;
	const Image *previous = &image_;
	while (previous->getWidth() > 1 || previous->getHeight() > 1)
	{
		Image level;
		if (!allocate(level, std::max(1, previous->getWidth() / 2), std::max(1, previous->getHeight() / 2), image_.getFormat()))
		{
			mips_.clear();
			return false;
		}
		boxHalve(*previous, level);
		mips_.push_back(std::move(level));
		previous = &mips_.back();
	}
	return true;
}

bool Texture::fill(const Math::vec4 &color)
{
	std::lock_guard<std::mutex> lock(mutex_);
	mips_.clear();
	if (image_.isEmpty())
		return false;
	// One texel encoded, then its bytes repeated: the same for every format.
	Texels::write(image_, 0, 0, color);
	const size_t size = static_cast<size_t>(Image::getPixelSize(image_.getFormat()));
	uint8_t *pixels = image_.getPixels();
	const size_t count = static_cast<size_t>(image_.getWidth()) * static_cast<size_t>(image_.getHeight());
	Texels::repeatFirstTexel(pixels, size, count * size);
	return true;
}

bool Texture::copyFrom(const Ptr<Texture> &source)
{
	if (!source || source.get() == this)
		return false;
	std::scoped_lock lock(mutex_, source->mutex_);
	mips_.clear();
	const Image &from = source->image_;
	if (from.isEmpty() || image_.isEmpty())
		return false;
	const int sw = from.getWidth();
	const int sh = from.getHeight();
	const int tw = image_.getWidth();
	const int th = image_.getHeight();
	if (sw == tw && sh == th)
	{
		if (from.getFormat() == image_.getFormat())
		{
			image_ = from;
			return true;
		}
		for (int y = 0; y < th; ++y)
			for (int x = 0; x < tw; ++x)
				Texels::write(image_, x, y, Texels::read(from, x, y));
		return true;
	}
	if (sw / 2 == tw && sh / 2 == th)
		boxHalve(from, image_);
	else
		copyNearest(from, image_);
	return true;
}

void Texture::swap(const Ptr<Texture> &other)
{
	if (!other || other.get() == this)
		return;
	std::scoped_lock lock(mutex_, other->mutex_);
	std::swap(image_, other->image_);
	std::swap(mips_, other->mips_);
	std::swap(format_, other->format_);
	std::swap(flags_, other->flags_);
	std::swap(pending_, other->pending_);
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

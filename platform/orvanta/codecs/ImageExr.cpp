#include "ImageExr.h"

#include "render/ImageCoding.h"

#include <cstring>
#include <exception>
#include <limits>

#include <ImathBox.h>
#include <ImfHeader.h>
#include <ImfIO.h>
#include <ImfRgbaFile.h>
#include <Iex.h>

namespace Orvanta
{

namespace ImageExr
{

namespace
{

static_assert(sizeof(Imf::Rgba) == 8, "an RGBA16F pixel is the library's RGBA of halves");

class MemoryInput : public Imf::IStream
{
public:
	MemoryInput(const uint8_t *data, size_t size) : Imf::IStream("memory"), data_(data), size_(size) {}

	bool read(char c[], int n) override
	{
		if (n < 0 || static_cast<uint64_t>(n) > size_ - position_)
			throw IEX_NAMESPACE::InputExc("the file ends early");
		std::memcpy(c, data_ + position_, static_cast<size_t>(n));
		position_ += static_cast<uint64_t>(n);
		return position_ < size_;
	}
	uint64_t tellg() override { return position_; }
	void seekg(uint64_t position) override
	{
		if (position > size_)
			throw IEX_NAMESPACE::InputExc("a seek past the file's end");
		position_ = position;
	}

private:
	const uint8_t *data_;
	uint64_t size_;
	uint64_t position_ = 0;
};

class MemoryOutput : public Imf::OStream
{
public:
	explicit MemoryOutput(std::string &bytes) : Imf::OStream("memory"), bytes_(bytes) {}

	void write(const char c[], int n) override
	{
		const size_t end = static_cast<size_t>(position_) + static_cast<size_t>(n);
		if (end > bytes_.size())
			bytes_.resize(end);
		std::memcpy(&bytes_[static_cast<size_t>(position_)], c, static_cast<size_t>(n));
		position_ = end;
	}
	uint64_t tellp() override { return position_; }
	void seekp(uint64_t position) override { position_ = position; }

private:
	std::string &bytes_;
	uint64_t position_ = 0;
};

bool sizeOf(const Imf::RgbaInputFile &file, ImageFiles::Info &info, String &reason)
{
	const Imath::Box2i window = file.dataWindow();
	const int64_t width = int64_t(window.max.x) - window.min.x + 1;
	const int64_t height = int64_t(window.max.y) - window.min.y + 1;
	if (width < 1 || height < 1 || width > std::numeric_limits<int>::max() / 8
		|| height > std::numeric_limits<int>::max())
	{
		reason = String::format("an OpenEXR data window of %lldx%lld pixels is not read", static_cast<long long>(width),
			static_cast<long long>(height));
		return false;
	}
	info.width = static_cast<uint32_t>(width);
	info.height = static_cast<uint32_t>(height);
	info.layers = 1;
	info.format = Image::FORMAT_RGBA16F;
	return true;
}

} // namespace

bool readInfo(const uint8_t *data, size_t size, ImageFiles::Info &info, String &reason)
{
	try
	{
		MemoryInput input(data, size);
		Imf::RgbaInputFile file(input, 0);
		return sizeOf(file, info, reason);
	}
	catch (const std::exception &error)
	{
		reason = String::format("the OpenEXR file is damaged (%s)", error.what());
		return false;
	}
}

bool decode(const uint8_t *data, size_t size, Image &image, bool &grey, String &reason)
{
	try
	{
		MemoryInput input(data, size);
		Imf::RgbaInputFile file(input, 0);
		ImageFiles::Info info;
		if (!sizeOf(file, info, reason))
			return false;
		Image result;
		if (!ImageCoding::create2D(result, info.width, info.height, Image::FORMAT_RGBA16F, reason))
			return false;
		const Imath::Box2i window = file.dataWindow();
		Imf::Rgba *pixels = reinterpret_cast<Imf::Rgba *>(result.getPixels());
		// The library addresses the buffer by data-window coordinates.
		file.setFrameBuffer(pixels - window.min.x - static_cast<ptrdiff_t>(window.min.y) * info.width, 1, info.width);
		file.readPixels(window.min.y, window.max.y);
		grey = false;
		image = std::move(result);
		return true;
	}
	catch (const std::exception &error)
	{
		reason = String::format("the OpenEXR file is damaged (%s)", error.what());
		return false;
	}
}

int storedFormat(int)
{
	return Image::FORMAT_RGBA16F;
}

bool encode(const Image &image, std::string &bytes, String &reason)
{
	if (!ImageCoding::writable(image, nullptr, 0, reason))
		return false;
	Image scratch;
	const Image *source = ImageCoding::converted(image, Image::FORMAT_RGBA16F, false, scratch, reason);
	if (!source)
		return false;
	try
	{
		bytes.clear();
		MemoryOutput output(bytes);
		Imf::Header header(image.getWidth(), image.getHeight());
		header.compression() = Imf::ZIP_COMPRESSION;
		{
			Imf::RgbaOutputFile file(output, header, Imf::WRITE_RGBA, 0);
			file.setFrameBuffer(reinterpret_cast<const Imf::Rgba *>(source->getPixels()), 1,
				static_cast<size_t>(image.getWidth()));
			file.writePixels(image.getHeight());
		}
		return true;
	}
	catch (const std::exception &error)
	{
		reason = String::format("the OpenEXR writer failed (%s)", error.what());
		return false;
	}
}

} // namespace ImageExr

} // namespace Orvanta

#include "ImageTiff.h"

#include "render/ImageCoding.h"

#include <Orvanta/ReadLimits.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include <tiffio.h>

#include <cerrno>

#include <unistd.h>

namespace Orvanta
{

namespace ImageTiff
{

namespace
{

// A file in memory, which libtiff reads (data) or writes (out) through the procedures below, or an
// open file it writes into (fd), and the first error libtiff reported about it.
struct Memory
{
	const uint8_t *data = nullptr;
	std::string *out = nullptr;
	int fd = -1;
	// What was read or written so far: the end libtiff seeks to.
	uint64_t size = 0;
	uint64_t position = 0;
	char message[256] = {};
};

tmsize_t readProc(thandle_t handle, void *buffer, tmsize_t count)
{
	Memory *memory = static_cast<Memory *>(handle);
	if (count < 0 || !memory->data || memory->position >= memory->size)
		return 0;
	const uint64_t n = std::min<uint64_t>(static_cast<uint64_t>(count), memory->size - memory->position);
	std::memcpy(buffer, memory->data + memory->position, static_cast<size_t>(n));
	memory->position += n;
	return static_cast<tmsize_t>(n);
}

tmsize_t writeProc(thandle_t handle, void *buffer, tmsize_t count)
{
	Memory *memory = static_cast<Memory *>(handle);
	if (count < 0 || (!memory->out && memory->fd < 0))
		return -1;
	const uint64_t end = memory->position + static_cast<uint64_t>(count);
	if (memory->fd >= 0)
	{
		const char *bytes = static_cast<const char *>(buffer);
		for (uint64_t done = 0; done < static_cast<uint64_t>(count);)
		{
			const ssize_t written = ::pwrite(memory->fd, bytes + done, static_cast<size_t>(count) - done,
				static_cast<off_t>(memory->position + done));
			if (written < 0 && errno == EINTR)
				continue;
			if (written <= 0)
			{
				std::snprintf(memory->message, sizeof(memory->message), "%s", std::strerror(errno));
				return -1;
			}
			done += static_cast<uint64_t>(written);
		}
		memory->position = end;
		memory->size = std::max(memory->size, end);
		return count;
	}
	try
	{
		// Mostly at the end: appended, without zeroing first what is copied over.
		if (memory->position == memory->out->size())
			memory->out->append(static_cast<const char *>(buffer), static_cast<size_t>(count));
		else
		{
			if (end > memory->out->size())
				memory->out->resize(static_cast<size_t>(end));
			std::memcpy(&(*memory->out)[static_cast<size_t>(memory->position)], buffer, static_cast<size_t>(count));
		}
	}
	catch (const std::bad_alloc &)
	{
		return -1;
	}
	memory->position = end;
	memory->size = std::max<uint64_t>(memory->size, end);
	return count;
}

toff_t seekProc(thandle_t handle, toff_t offset, int whence)
{
	Memory *memory = static_cast<Memory *>(handle);
	uint64_t base = 0;
	if (whence == SEEK_CUR)
		base = memory->position;
	else if (whence == SEEK_END)
		base = memory->size;
	const uint64_t target = base + offset;
	// A reader may not seek past its data; a writer may (the gap reads as zeros once written past).
	if (target < base || (memory->data && target > memory->size) || target > (uint64_t(1) << 40))
		return static_cast<toff_t>(-1);
	memory->position = target;
	return target;
}

int closeProc(thandle_t)
{
	return 0;
}

toff_t sizeProc(thandle_t handle)
{
	return static_cast<Memory *>(handle)->size;
}

int mapProc(thandle_t handle, void **base, toff_t *size)
{
	Memory *memory = static_cast<Memory *>(handle);
	if (!memory->data)
		return 0;
	*base = const_cast<uint8_t *>(memory->data);
	*size = memory->size;
	return 1;
}

void unmapProc(thandle_t, void *, toff_t) {}

// libtiff's default handlers print to stderr and are global; these belong to one file.
int onError(TIFF *, void *user, const char *module, const char *format, va_list arguments)
{
	Memory *memory = static_cast<Memory *>(user);
	if (memory->message[0] == '\0')
	{
		char text[200];
		std::vsnprintf(text, sizeof(text), format, arguments);
		std::snprintf(memory->message, sizeof(memory->message), "%s%s%s", module ? module : "", module ? ": " : "", text);
	}
	return 1;
}

int onWarning(TIFF *, void *, const char *, const char *, va_list)
{
	return 1;
}

struct Closer
{
	void operator()(TIFF *tiff) const { TIFFClose(tiff); }
};
using TiffPtr = std::unique_ptr<TIFF, Closer>;

TiffPtr open(Memory &memory, const char *mode)
{
	TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
	if (!options)
		return nullptr;
	TIFFOpenOptionsSetErrorHandlerExtR(options, onError, &memory);
	TIFFOpenOptionsSetWarningHandlerExtR(options, onWarning, &memory);
	// libtiff's own buffers are held to a texture's budget, whatever a damaged header claims.
	TIFFOpenOptionsSetMaxSingleMemAlloc(options, static_cast<tmsize_t>(ReadLimits::TEXTURE));
	TIFF *tiff = TIFFClientOpenExt("memory", mode, &memory, readProc, writeProc, seekProc, closeProc, sizeProc,
		mapProc, unmapProc, options);
	TIFFOpenOptionsFree(options);
	return TiffPtr(tiff);
}

String damaged(const Memory &memory)
{
	return String::format("the TIFF file is damaged (%s)", memory.message[0] ? memory.message : "no reason given");
}

// How the first picture is read.
enum class Path
{
	SCANLINES, // rows of contiguous samples straight into the picture
	RGBA,      // libtiff's conversion of anything else to RGBA
};

struct Layout
{
	ImageFiles::Info info;
	Path path = Path::RGBA;
	bool grey = false;
	bool min_is_white = false;
};

bool readLayout(TIFF *tiff, Memory &memory, Layout &layout, String &reason)
{
	uint32_t width = 0;
	uint32_t height = 0;
	if (!TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) || !TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height))
	{
		reason = memory.message[0] ? damaged(memory) : String("the TIFF file gives no picture size");
		return false;
	}
	if (width < 1 || height < 1)
	{
		reason = "the TIFF picture has no pixels";
		return false;
	}
	layout.info.width = width;
	layout.info.height = height;
	uint16_t samples = 1, bits = 1, format = SAMPLEFORMAT_UINT, planar = PLANARCONFIG_CONTIG, photometric = 0;
	TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
	TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
	TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &format);
	TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
	if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric))
		photometric = samples >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
	const bool strips = !TIFFIsTiled(tiff) && planar == PLANARCONFIG_CONTIG;
	const bool grey = photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
	layout.path = Path::SCANLINES;
	layout.grey = grey;
	layout.min_is_white = photometric == PHOTOMETRIC_MINISWHITE;
	if (strips && bits == 8 && format == SAMPLEFORMAT_UINT && grey && (samples == 1 || samples == 2))
		layout.info.format = samples == 1 ? Image::FORMAT_R8 : Image::FORMAT_RG8;
	else if (strips && bits == 8 && format == SAMPLEFORMAT_UINT && photometric == PHOTOMETRIC_RGB
		&& (samples == 3 || samples == 4))
		layout.info.format = samples == 3 ? Image::FORMAT_RGB8 : Image::FORMAT_RGBA8;
	else if (strips && bits == 32 && format == SAMPLEFORMAT_IEEEFP && photometric == PHOTOMETRIC_MINISBLACK
		&& samples == 1)
	{
		layout.info.format = Image::FORMAT_R32F;
		layout.grey = false; // values, as an R32F picture holds them
	}
	else if (format == SAMPLEFORMAT_IEEEFP)
	{
		reason = String::format("a TIFF file of %u %u-bit float samples is not read (one 32-bit grey sample in strips is)",
			samples, bits);
		return false;
	}
	else
	{
		char message[1024] = {};
		if (!TIFFRGBAImageOK(tiff, message))
		{
			reason = String::format("the TIFF file's pixels do not convert to RGBA (%s)", message);
			return false;
		}
		layout.path = Path::RGBA;
		layout.grey = false;
		layout.info.format = Image::FORMAT_RGBA8;
	}
	return true;
}

// The file opened for reading with its first picture's layout; null, with the reason, when the file
// or its layout cannot be read. `memory` must outlive the file.
TiffPtr openLayout(Memory &memory, const uint8_t *data, size_t size, Layout &layout, String &reason)
{
	memory.data = data;
	memory.size = size;
	TiffPtr tiff = open(memory, "r");
	if (!tiff)
	{
		reason = damaged(memory);
		return nullptr;
	}
	if (!readLayout(tiff.get(), memory, layout, reason))
		return nullptr;
	return tiff;
}

} // namespace

bool readInfo(const uint8_t *data, size_t size, ImageFiles::Info &info, String &reason)
{
	Memory memory;
	Layout layout;
	TiffPtr tiff = openLayout(memory, data, size, layout, reason);
	if (!tiff)
		return false;
	info = layout.info;
	return true;
}

bool decode(const uint8_t *data, size_t size, Image &image, bool &grey, String &reason)
{
	Memory memory;
	Layout layout;
	TiffPtr tiff = openLayout(memory, data, size, layout, reason);
	if (!tiff)
		return false;
	const uint32_t width = layout.info.width;
	const uint32_t height = layout.info.height;
	Image result;
	if (!ImageCoding::create2D(result, width, height, layout.info.format, reason))
		return false;
	if (layout.path == Path::SCANLINES)
	{
		const size_t row = static_cast<size_t>(result.getStride());
		if (static_cast<uint64_t>(TIFFScanlineSize64(tiff.get())) != row)
		{
			reason = "the TIFF file's rows are not the size of its pixels";
			return false;
		}
		for (uint32_t y = 0; y < height; ++y)
			if (TIFFReadScanline(tiff.get(), result.getPixels() + y * row, y, 0) < 0)
			{
				reason = damaged(memory);
				return false;
			}
		if (layout.min_is_white)
		{
			uint8_t *pixels = result.getPixels();
			const size_t step = static_cast<size_t>(result.getNumChannels());
			for (size_t i = 0; i < result.getLayerSize(); i += step)
				pixels[i] = static_cast<uint8_t>(255 - pixels[i]);
		}
	}
	else
	{
		// ABGR words in memory order R, G, B, A on a little-endian machine, rows top to bottom.
		static_assert(sizeof(uint32_t) == 4, "RGBA words");
		if (!TIFFReadRGBAImageOriented(tiff.get(), width, height, reinterpret_cast<uint32_t *>(result.getPixels()),
				ORIENTATION_TOPLEFT, 0))
		{
			reason = damaged(memory);
			return false;
		}
		uint8_t *p = result.getPixels();
		for (size_t i = 0; i < result.getLayerSize(); i += 4)
		{
			uint32_t word;
			std::memcpy(&word, p + i, 4);
			p[i] = static_cast<uint8_t>(TIFFGetR(word));
			p[i + 1] = static_cast<uint8_t>(TIFFGetG(word));
			p[i + 2] = static_cast<uint8_t>(TIFFGetB(word));
			p[i + 3] = static_cast<uint8_t>(TIFFGetA(word));
		}
	}
	grey = layout.grey;
	image = std::move(result);
	return true;
}

int storedFormat(int format)
{
	switch (format)
	{
	case Image::FORMAT_R8:
	case Image::FORMAT_RG8:
	case Image::FORMAT_RGB8:
	case Image::FORMAT_RGBA8:
	case Image::FORMAT_R32F: return format;
	case Image::FORMAT_RGB16F: return Image::FORMAT_RGB8;
	default: return Image::FORMAT_RGBA8;
	}
}

namespace
{

bool encodeInto(Memory &memory, const Image &image, String &reason)
{
	if (!ImageCoding::writable(image, nullptr, 0, reason))
		return false;
	const int format = storedFormat(image.getFormat());
	Image scratch;
	const Image *source = ImageCoding::converted(image, format, false, scratch, reason);
	if (!source)
		return false;
	if (memory.out)
	{
		memory.out->clear();
		memory.out->reserve(source->getLayerSize() + (size_t(64) << 10));
	}
	TiffPtr tiff = open(memory, "w");
	if (!tiff)
	{
		reason = String::format("the TIFF writer failed (%s)", memory.message);
		return false;
	}
	const int channels = Image::getNumChannels(format);
	const bool is_float = format == Image::FORMAT_R32F;
	const size_t row = static_cast<size_t>(source->getStride());
	// Strips of about 1 MB, each written straight from the picture's rows.
	const uint32_t rows_per_strip = static_cast<uint32_t>(
		std::min<size_t>(static_cast<size_t>(image.getHeight()), std::max<size_t>(1, (size_t(1) << 20) / row)));
	TIFF *t = tiff.get();
	bool set = TIFFSetField(t, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(image.getWidth()))
		&& TIFFSetField(t, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(image.getHeight()))
		&& TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, static_cast<uint16_t>(channels))
		&& TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, static_cast<uint16_t>(is_float ? 32 : 8))
		&& TIFFSetField(t, TIFFTAG_SAMPLEFORMAT, static_cast<uint16_t>(is_float ? SAMPLEFORMAT_IEEEFP : SAMPLEFORMAT_UINT))
		&& TIFFSetField(t, TIFFTAG_PHOTOMETRIC, static_cast<uint16_t>(channels >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK))
		&& TIFFSetField(t, TIFFTAG_PLANARCONFIG, static_cast<uint16_t>(PLANARCONFIG_CONTIG))
		&& TIFFSetField(t, TIFFTAG_COMPRESSION, static_cast<uint16_t>(COMPRESSION_NONE))
		&& TIFFSetField(t, TIFFTAG_ORIENTATION, static_cast<uint16_t>(ORIENTATION_TOPLEFT))
		&& TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, rows_per_strip);
	if (set && (channels == 2 || channels == 4))
	{
		const uint16_t extra[1] = {EXTRASAMPLE_UNASSALPHA};
		set = TIFFSetField(t, TIFFTAG_EXTRASAMPLES, static_cast<uint16_t>(1), extra);
	}
	const uint32_t height = static_cast<uint32_t>(image.getHeight());
	for (uint32_t first = 0, strip = 0; set && first < height; first += rows_per_strip, ++strip)
	{
		const size_t rows = std::min<uint32_t>(rows_per_strip, height - first);
		set = TIFFWriteEncodedStrip(t, strip, const_cast<uint8_t *>(source->getPixels() + size_t(first) * row),
				  static_cast<tmsize_t>(rows * row)) >= 0;
	}
	set = set && TIFFFlush(t);
	tiff.reset();
	if (!set || memory.message[0])
	{
		reason = String::format("the TIFF writer failed (%s)", memory.message[0] ? memory.message : "no reason given");
		return false;
	}
	return true;
}

} // namespace

bool encode(const Image &image, std::string &bytes, String &reason)
{
	Memory memory;
	memory.out = &bytes;
	return encodeInto(memory, image, reason);
}

bool encodeToFile(const Image &image, int fd, String &reason)
{
	Memory memory;
	memory.fd = fd;
	return encodeInto(memory, image, reason);
}

} // namespace ImageTiff

} // namespace Orvanta

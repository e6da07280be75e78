#include "ImageFiles.h"

#include "ImageCodecs.h"
#include "ImageDds.h"
#include "ImagePng.h"
#include "ImagePsd.h"
#include "ImageTga.h"
#include "TextureJpeg.h"

#include "../FileWriter.h"

#include <Orvanta/ReadLimits.h>
#include <Orvanta/TextureFile.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>
#include <string>

namespace Orvanta
{

namespace ImageFiles
{

namespace
{

std::string lowerExtension(const char *path)
{
	if (!path)
		return std::string();
	const char *slash = std::strrchr(path, '/');
	const char *name = slash ? slash + 1 : path;
	const char *dot = std::strrchr(name, '.');
	// A leading dot names a hidden file, not an extension.
	if (!dot || dot == name)
		return std::string();
	std::string extension(dot + 1);
	std::transform(extension.begin(), extension.end(), extension.begin(),
		[](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	return extension;
}

} // namespace

Kind kindOf(const uint8_t *data, size_t size, const char *name)
{
	if (size >= 4 && std::memcmp(data, "OTEX", 4) == 0)
		return Kind::TEXTURE;
	if (ImagePng::isPng(data, size))
		return Kind::PNG;
	if (size >= 3 && data[0] == 0xff && data[1] == 0xd8 && data[2] == 0xff)
		return Kind::JPEG;
	if (size >= 4 && std::memcmp(data, "8BPS", 4) == 0)
		return Kind::PSD;
	if (size >= 4 && std::memcmp(data, "DDS ", 4) == 0)
		return Kind::DDS;
	if (size >= 4 && (std::memcmp(data, "II*\0", 4) == 0 || std::memcmp(data, "MM\0*", 4) == 0
		|| std::memcmp(data, "II+\0", 4) == 0 || std::memcmp(data, "MM\0+", 4) == 0))
		return Kind::TIFF;
	if (size >= 4 && data[0] == 0x76 && data[1] == 0x2f && data[2] == 0x31 && data[3] == 0x01)
		return Kind::EXR;
	// A TGA file has no signature: its name tells it.
	if (lowerExtension(name) == "tga")
		return Kind::TGA;
	return Kind::UNKNOWN;
}

Kind kindOfExtension(const char *path)
{
	const std::string extension = lowerExtension(path);
	if (extension == "png")
		return Kind::PNG;
	if (extension == "jpg" || extension == "jpeg")
		return Kind::JPEG;
	if (extension == "tif" || extension == "tiff")
		return Kind::TIFF;
	if (extension == "tga")
		return Kind::TGA;
	if (extension == "psd")
		return Kind::PSD;
	if (extension == "dds")
		return Kind::DDS;
	if (extension == "exr")
		return Kind::EXR;
	if (extension == "texture")
		return Kind::TEXTURE;
	return Kind::UNKNOWN;
}

const char *nameOf(Kind kind)
{
	switch (kind)
	{
	case Kind::TEXTURE: return "texture";
	case Kind::PNG: return "PNG";
	case Kind::JPEG: return "JPEG";
	case Kind::TGA: return "TGA";
	case Kind::PSD: return "PSD";
	case Kind::DDS: return "DDS";
	case Kind::TIFF: return "TIFF";
	case Kind::EXR: return "OpenEXR";
	case Kind::UNKNOWN: break;
	}
	return "unknown";
}

bool readInfo(Kind kind, const uint8_t *data, size_t size, Info &info, String &reason)
{
	info = Info();
	switch (kind)
	{
	case Kind::TEXTURE:
	{
		// What a budget needs; the reader's own checks follow (a header cut short is its to refuse).
		const bool version2 = size >= 44 && le32(data + 4) == 2;
		info.width = size >= 16 ? le32(data + 8) : 0;
		info.height = size >= 16 ? le32(data + 12) : 0;
		info.layers = version2 ? std::max<uint32_t>(1, le32(data + 32)) : 1;
		info.format = version2 ? TextureFile::imageFormatOf(le32(data + 28)) : Image::FORMAT_RGBA8;
		if (info.format < 0)
			info.format = Image::FORMAT_RGBA8; // an unknown pixel format: the reader says so
		return true;
	}
	case Kind::PNG:
		info.format = Image::FORMAT_RGBA8;
		return ImagePng::readSize(data, size, info.width, info.height, reason);
	case Kind::JPEG:
		info.format = Image::FORMAT_RGB8;
		return TextureJpeg::readSize(data, size, info.width, info.height, reason);
	case Kind::TGA: return ImageTga::readInfo(data, size, info, reason);
	case Kind::PSD: return ImagePsd::readInfo(data, size, info, reason);
	case Kind::DDS: return ImageDds::readInfo(data, size, info, reason);
	case Kind::TIFF:
	case Kind::EXR:
	{
		const ImageCodecs::Table *codecs = ImageCodecs::table(reason);
		return codecs
			&& (kind == Kind::TIFF ? codecs->tiffReadInfo : codecs->exrReadInfo)(data, size, info, reason);
	}
	case Kind::UNKNOWN: break;
	}
	reason = "not a texture file, PNG or JPEG image, nor a TIFF, PSD, DDS, OpenEXR or (by its name) TGA image";
	return false;
}

bool decode(Kind kind, const uint8_t *data, size_t size, Image &image, bool &grey, String &reason)
{
	grey = false;
	switch (kind)
	{
	case Kind::TEXTURE:
	{
		TextureFile::Header header;
		return TextureFile::readAsStored(data, size, header, image, &reason);
	}
	case Kind::PNG: return ImagePng::decodeAsStored(data, size, image, grey, reason);
	case Kind::JPEG:
		if (!TextureJpeg::decodeAsStored(data, size, image, reason))
			return false;
		grey = image.getFormat() == Image::FORMAT_R8;
		return true;
	case Kind::TGA: return ImageTga::decode(data, size, image, grey, reason);
	case Kind::PSD: return ImagePsd::decode(data, size, image, grey, reason);
	case Kind::DDS: return ImageDds::decode(data, size, image, grey, reason);
	case Kind::TIFF:
	case Kind::EXR:
	{
		const ImageCodecs::Table *codecs = ImageCodecs::table(reason);
		return codecs
			&& (kind == Kind::TIFF ? codecs->tiffDecode : codecs->exrDecode)(data, size, image, grey, reason);
	}
	case Kind::UNKNOWN: break;
	}
	reason = "not a picture file";
	return false;
}

bool encode(Kind kind, const Image &image, std::string &bytes, String &reason)
{
	switch (kind)
	{
	case Kind::TEXTURE:
	{
		TextureFile::Header header;
		header.format = TextureFile::codeOf(image.getFormat());
		return TextureFile::write(header, image, bytes, TextureFile::Options(), &reason);
	}
	case Kind::PNG: return ImagePng::encode(image, bytes, reason);
	case Kind::JPEG: return TextureJpeg::encode(image, bytes, reason);
	case Kind::TGA: return ImageTga::encode(image, bytes, reason);
	case Kind::PSD: return ImagePsd::encode(image, bytes, reason);
	case Kind::DDS: return ImageDds::encode(image, bytes, reason);
	case Kind::TIFF:
	case Kind::EXR:
	{
		const ImageCodecs::Table *codecs = ImageCodecs::table(reason);
		return codecs && (kind == Kind::TIFF ? codecs->tiffEncode : codecs->exrEncode)(image, bytes, reason);
	}
	case Kind::UNKNOWN: break;
	}
	reason = "unknown file kind";
	return false;
}

const Image *converted(const Image &image, int format, bool all_layers, Image &scratch)
{
	if (image.getFormat() == format && (all_layers || image.getNumLayers() == 1))
		return &image;
	const int layers = all_layers ? image.getNumLayers() : 1;
	const bool made = layers == 1 ? scratch.create2D(image.getWidth(), image.getHeight(), format)
								  : scratch.create2DArray(image.getWidth(), image.getHeight(), layers, format);
	if (!made)
		return nullptr;
	if (image.getFormat() == format)
	{
		std::memcpy(scratch.getPixels(), image.getPixels(), scratch.getLayerSize() * size_t(layers));
		return &scratch;
	}
	Image layer;
	for (int l = 0; l < layers; ++l)
	{
		if (l == 0)
		{
			scratch.copy(image, 0, 0, 0, 0, image.getWidth(), image.getHeight());
			continue;
		}
		// copy() reads layer 0: each further layer goes through a 2D picture of its own.
		if (!layer.create2D(image.getWidth(), image.getHeight(), image.getFormat()))
			return nullptr;
		std::memcpy(layer.getPixels(), image.getPixels(l), layer.getLayerSize());
		scratch.copy(layer, l);
	}
	return &scratch;
}

} // namespace ImageFiles

namespace
{

// a x b, or the largest number when that overflows.
uint64_t saturated(uint64_t a, uint64_t b)
{
	return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
}

// The picture of a file's bytes: in the stored format, or as RGBA8 pictures are seen (grey spread
// over red, green and blue). Checked against the texture budget before anything is decoded.
bool decodeBytes(const uint8_t *data, size_t size, const char *name, bool as_stored, Image &image, bool &grey,
	String &reason)
{
	grey = false;
	if (size == 0)
	{
		reason = "the file is empty";
		return false;
	}
	const ImageFiles::Kind kind = ImageFiles::kindOf(data, size, name);
	ImageFiles::Info info;
	if (!ImageFiles::readInfo(kind, data, size, info, reason))
		return false;
	// A few hundred bytes can claim a 32768 x 32768 picture: the pixels are held to the file's budget.
	const uint64_t pixels = saturated(uint64_t(info.width) * info.height, std::max<uint32_t>(info.layers, 1));
	const uint64_t stored = saturated(pixels, static_cast<uint64_t>(Image::getPixelSize(info.format)));
	const uint64_t bytes = as_stored ? stored : std::max<uint64_t>(stored, saturated(pixels, 4));
	if (bytes > ReadLimits::TEXTURE || pixels > Image::MAX_PIXELS)
	{
		reason = String::format("its picture would take %s, more than the %s allowed", String::memory(bytes).get(),
			String::memory(ReadLimits::TEXTURE).get());
		return false;
	}
	if (!as_stored)
	{
		// PNG and JPEG files decode straight to RGBA, as they always have; a texture is RGBA already.
		switch (kind)
		{
		case ImageFiles::Kind::PNG: return ImagePng::decode(data, size, image, reason);
		case ImageFiles::Kind::JPEG:
			return TextureJpeg::decode(data, size, info.width, info.height, false, image, reason);
		case ImageFiles::Kind::TEXTURE:
		{
			TextureFile::Header header;
			return TextureFile::read(data, size, header, image, &reason);
		}
		default: break;
		}
	}
	if (!ImageFiles::decode(kind, data, size, image, grey, reason))
		return false;
	if (!as_stored && !(grey ? image.convertGreyToFormat(Image::FORMAT_RGBA8) : image.convertToFormat(Image::FORMAT_RGBA8)))
	{
		reason = "the picture is too large";
		return false;
	}
	return true;
}

bool loadBytes(Image &image, const uint8_t *data, size_t size, const char *name, bool as_stored, String *error,
	bool *grey)
{
	String reason;
	bool is_grey = false;
	Image result;
	if (!decodeBytes(data, size, name, as_stored, result, is_grey, reason))
	{
		image = Image();
		if (grey)
			*grey = false;
		if (error)
			*error = String::format("Can't read image \"%s\": %s", name ? name : "", reason.get());
		return false;
	}
	image = std::move(result);
	if (grey)
		*grey = is_grey;
	return true;
}

bool loadPath(Image &image, const char *path, bool as_stored, String *error, bool *grey)
{
	image = Image();
	const char *name = path ? path : "";
	String reason;
	std::string bytes;
	if (!ReadLimits::readFile(name, ReadLimits::TEXTURE, bytes, &reason))
	{
		if (grey)
			*grey = false;
		if (error)
			*error = String::format("Can't read image \"%s\": %s", name, reason.get());
		return false;
	}
	return loadBytes(image, reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size(), name, as_stored, error, grey);
}

} // namespace

bool Image::load(const char *path, String *error)
{
	return loadPath(*this, path, false, error, nullptr);
}

bool Image::loadAsStored(const char *path, String *error, bool *grey)
{
	return loadPath(*this, path, true, error, grey);
}

bool Image::loadFromMemory(const void *data, size_t size, const char *name, String *error)
{
	return loadBytes(*this, static_cast<const uint8_t *>(data), data ? size : 0, name, false, error, nullptr);
}

bool Image::loadAsStoredFromMemory(const void *data, size_t size, const char *name, String *error, bool *grey)
{
	return loadBytes(*this, static_cast<const uint8_t *>(data), data ? size : 0, name, true, error, grey);
}

bool Image::save(const char *path, String *error) const
{
	return saveFile(path, error, true);
}

bool Image::saveNew(const char *path, String *error) const
{
	return saveFile(path, error, false);
}

bool Image::saveFile(const char *path, String *error, bool replace) const
{
	const auto write = [replace](const std::string &file, const auto &content, std::string &why) {
		return replace ? writeFileAtomically(file, content, why) : writeNewFileAtomically(file, content, why);
	};
	const char *name = path ? path : "";
	auto fail = [&](const String &reason) {
		if (error)
			*error = String::format("Can't save image \"%s\": %s", name, reason.get());
		return false;
	};
	if (isEmpty())
		return fail("the picture is empty");
	const ImageFiles::Kind kind = ImageFiles::kindOfExtension(name);
	if (kind == ImageFiles::Kind::UNKNOWN)
		return fail(String::format("no picture file kind has the extension of \"%s\" (png, jpg, jpeg, tif, tiff, tga, "
								   "psd, dds, exr, texture)",
			String::basename(name).get()));
	String reason;
	std::string system_reason;
	if (kind == ImageFiles::Kind::TIFF)
	{
		// Before the file is made: without the codecs no file is touched.
		const ImageCodecs::Table *codecs = ImageCodecs::table(reason);
		if (!codecs)
			return fail(reason);
		// Atlases are tens of megabytes: written to the disk as they are encoded.
		const FileFiller fill = [&](int fd, std::string &why) {
			try
			{
				if (codecs->tiffEncodeToFile(*this, fd, reason))
					return true;
			}
			catch (const std::bad_alloc &)
			{
				reason = "no memory for the file";
			}
			why = reason.get();
			return false;
		};
		return write(name, fill, system_reason) || fail(String(system_reason));
	}
	std::string bytes;
	try
	{
		if (!ImageFiles::encode(kind, *this, bytes, reason))
			return fail(reason);
	}
	catch (const std::bad_alloc &)
	{
		return fail("no memory for the file");
	}
	if (!write(name, bytes, system_reason))
		return fail(String(system_reason));
	return true;
}

} // namespace Orvanta

#include "JpegFixtures.h"

#include <Orvanta/TextureFile.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

using Orvanta::Image;
using Orvanta::String;
using Orvanta::TextureFile;

namespace
{

Image flipped(const Image &image)
{
	Image out(image.getWidth(), image.getHeight());
	for (int y = 0; y < image.getHeight(); ++y)
		std::memcpy(out.getPixels() + static_cast<size_t>(y) * out.getStride(),
			image.getPixels() + static_cast<size_t>(image.getHeight() - 1 - y) * image.getStride(),
			static_cast<size_t>(image.getStride()));
	return out;
}

bool samePixels(const Image &a, const Image &b)
{
	return a.getWidth() == b.getWidth() && a.getHeight() == b.getHeight()
		&& std::memcmp(a.getPixels(), b.getPixels(), static_cast<size_t>(a.getStride()) * a.getHeight()) == 0;
}

TextureFile::Header headerOf(const Image &image, uint32_t flags)
{
	TextureFile::Header header;
	header.width = static_cast<uint32_t>(image.getWidth());
	header.height = static_cast<uint32_t>(image.getHeight());
	header.format = 25;
	header.flags = flags;
	header.mipmap_type = 2;
	return header;
}

bool writeJpeg(const std::string &stream, const Image &pixels, uint32_t flags, std::string &bytes, String &error)
{
	return TextureFile::writeJpeg(headerOf(pixels, flags), stream.data(), stream.size(), pixels.getPixels(),
		static_cast<size_t>(pixels.getStride()), bytes, &error);
}

const JpegKind BASELINE{"baseline 4:2:0", 61, 35, JCS_RGB, 2, 2, false, 0};

TEST(TextureJpeg, EveryAcceptedKindKeepsItsStreamAndReadsBackItsPixels)
{
	const JpegKind kinds[] = {
		BASELINE,
		{"baseline 4:4:4", 61, 35, JCS_RGB, 1, 1, false, 0},
		{"baseline 4:2:2", 61, 35, JCS_RGB, 2, 1, false, 0},
		{"progressive 4:2:0", 61, 35, JCS_RGB, 2, 2, true, 0},
		{"progressive 4:4:4", 61, 35, JCS_RGB, 1, 1, true, 0},
		{"greyscale", 61, 35, JCS_GRAYSCALE, 1, 1, false, 0},
		{"greyscale progressive", 61, 35, JCS_GRAYSCALE, 1, 1, true, 0},
		{"restart markers", 61, 35, JCS_RGB, 2, 2, false, 1},
		{"one pixel", 1, 1, JCS_RGB, 2, 2, false, 0},
		{"one row, progressive", 300, 1, JCS_RGB, 2, 2, true, 0},
	};
	for (const JpegKind &kind : kinds)
		for (uint32_t flags : {0u, TextureFile::FLAG_FLIPPED_ROWS | 1u})
		{
			SCOPED_TRACE(testing::Message() << kind.name << " flags " << flags);
			const std::string stream = encodedJpeg(kind);
			const Image upright = decodedAsAnyReader(stream);
			const Image stored = flags & TextureFile::FLAG_FLIPPED_ROWS ? flipped(upright) : upright;
			std::string bytes;
			String error;
			ASSERT_TRUE(writeJpeg(stream, stored, flags, bytes, error)) << error.get();
			EXPECT_EQ(bytes.size(), 44 + 8 + stream.size());
			EXPECT_EQ(bytes.substr(52), stream) << "the stream is kept as it stands";
			TextureFile::Header header;
			Image back;
			ASSERT_TRUE(TextureFile::read(bytes.data(), bytes.size(), header, back, &error)) << error.get();
			EXPECT_EQ(header.coding, static_cast<uint32_t>(TextureFile::CODING_JPEG));
			EXPECT_EQ(header.band_rows, header.height);
			EXPECT_EQ(header.flags, flags);
			EXPECT_EQ(header.format, 25u);
			EXPECT_TRUE(samePixels(back, stored));
		}
}

TEST(TextureJpeg, OtherPixelsOrKindsAreLeftToTheOtherCodings)
{
	const std::string stream = encodedJpeg(BASELINE);
	const Image pixels = decodedAsAnyReader(stream);
	Image changed = pixels;
	changed.getPixels()[static_cast<size_t>(changed.getStride()) * 20 + 9] ^= 1;
	Image taller(pixels.getWidth(), pixels.getHeight() + 1);
	const std::string cmyk = encodedJpeg({"cmyk", 20, 12, JCS_CMYK, 1, 1, false, 0});
	struct Row
	{
		const char *name;
		std::string stream;
		Image pixels;
		uint32_t flags;
		const char *reason;
	};
	const Row rows[] = {
		{"one byte off", stream, changed, 0, "the JPEG stream decodes to other pixels (row 20)"},
		{"rows upside down", stream, pixels, TextureFile::FLAG_FLIPPED_ROWS,
			"the JPEG stream decodes to other pixels (row 0)"},
		{"other size", stream, taller, 0, "the JPEG stream holds a 61x35 picture where the header says 61x36"},
		{"cmyk", cmyk, Image(20, 12), 0, "the JPEG stream is neither 8-bit colour nor greyscale"},
		{"not a JPEG", std::string("\x89PNG\r\n\x1a\n and more", 18), pixels, 0,
			"the JPEG stream is damaged (Not a JPEG file: starts with 0x89 0x50)"},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		std::string bytes = "kept";
		String error;
		EXPECT_FALSE(writeJpeg(row.stream, row.pixels, row.flags, bytes, error));
		EXPECT_STREQ(error.get(), row.reason);
		EXPECT_EQ(bytes, "kept");
	}
}

TEST(TextureJpeg, DamagedStreamsAreRefusedWithTheReason)
{
	const std::string stream = encodedJpeg({"progressive", 61, 35, JCS_RGB, 2, 2, true, 0});
	std::string good;
	String error;
	ASSERT_TRUE(writeJpeg(stream, decodedAsAnyReader(stream), 0, good, error)) << error.get();
	const auto putLE = [](std::string &b, size_t offset, uint64_t value, int count) {
		for (int i = 0; i < count; ++i)
			b[offset + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
	};
	// Keeps the table consistent with a changed stream, as a damaged copy would be.
	const auto restream = [&](std::string &b, const std::string &s) {
		b.resize(52);
		b += s;
		putLE(b, 44, s.size(), 8);
	};
	struct Row
	{
		const char *name;
		std::function<void(std::string &)> damage;
		const char *reason; // the start of the reason
	};
	const Row rows[] = {
		{"truncated stream", [&](std::string &b) { restream(b, stream.substr(0, stream.size() / 2)); },
			"the JPEG stream is damaged (Premature end of JPEG file)"},
		{"garbage", [&](std::string &b) { restream(b, std::string(300, '\x5a')); },
			"the JPEG stream is damaged (Not a JPEG file"},
		{"empty stream", [&](std::string &b) { restream(b, std::string()); },
			"the JPEG stream is damaged (Empty input file)"},
		{"scrambled entropy data", [&](std::string &b) {
			 for (size_t i = b.size() - 200; i < b.size() - 2; i += 3)
				 b[i] = static_cast<char>(b[i] ^ 0x55);
		 },
			"the JPEG stream is damaged ("},
		// A tiny file claiming 4 GB of pixels: refused once the stream says otherwise, before the pixels exist.
		{"header claims a huge picture", [&](std::string &b) { putLE(b, 8, 32768, 4); putLE(b, 12, 32768, 4);
			 putLE(b, 40, 32768, 4); },
			"the JPEG stream holds a 61x35 picture where the header says 32768x32768"},
		{"stream claims a huge picture", [&](std::string &b) {
			 const size_t sof = b.find("\xff\xc2", 52);
			 b[sof + 5] = b[sof + 6] = b[sof + 7] = b[sof + 8] = '\x7f';
		 },
			"the JPEG stream holds a 32639x32639 picture where the header says 61x35"},
		{"bands", [&](std::string &b) { putLE(b, 40, 7, 4); }, "7 rows per band where a JPEG stream holds all 35"},
		{"stored size", [&](std::string &b) { putLE(b, 44, stream.size() + 1, 8); },
			"the file size does not match the picture"},
		{"trailing byte", [&](std::string &b) { b.push_back('\0'); }, "the file size does not match the picture"},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		std::string bytes = good;
		row.damage(bytes);
		TextureFile::Header header;
		Image image(2, 2);
		EXPECT_FALSE(TextureFile::read(bytes.data(), bytes.size(), header, image, &error));
		EXPECT_EQ(std::string(error.get()).rfind(row.reason, 0), 0u) << error.get();
		EXPECT_EQ(image.getWidth(), 2) << "a refused file changes nothing";
	}
}

} // namespace

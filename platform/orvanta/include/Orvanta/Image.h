#pragma once

#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orvanta
{

// A picture, rows top to bottom, pixels packed without padding. Its format gives the channels per
// pixel and their storage: 8-bit R, RG, RGB or RGBA (in that byte order), 32-bit float R, half-float
// RGB and RGBA, and RGB10A2 (one little-endian 32-bit word: red in the low 10 bits, then green, blue
// and 2 bits of alpha). A 2D-array picture holds several layers of the same size one after the other.
// A new picture is an empty RGBA8 2D picture. Instances are independent: any thread may use its own.
class Image
{
public:
	enum FORMAT
	{
		FORMAT_R8 = 0,
		FORMAT_RG8 = 1,
		FORMAT_RGB8 = 2,
		FORMAT_RGBA8 = 3,
		FORMAT_R32F = 8,
		FORMAT_RGB16F = 10,
		FORMAT_RGBA16F = 11,
		FORMAT_RGB10A2 = 19,
	};
	// The type of the channels; the engine keeps 8-bit integers only.
	enum TYPE
	{
		TYPE_UCHAR = 0,
	};

	// One pixel as integer channels; channels the format lacks read as 0 (green, blue) and 255 (alpha).
	// Float formats give each value truncated toward zero, RGB10A2 its 10-bit and 2-bit integers.
	struct Pixel
	{
		int r = 0;
		int g = 0;
		int b = 0;
		int a = 255;
	};

	// One pixel as floats: 8-bit channels divided by 255, RGB10A2 by 1023 and 3, float channels as
	// stored; channels the format lacks read as 0 (green, blue) and 1 (alpha).
	struct PixelF
	{
		float r = 0.0f;
		float g = 0.0f;
		float b = 0.0f;
		float a = 1.0f;
	};

	Image() = default;
	Image(int width, int height) { resize(width, height); }
	Image(int width, int height, int format);

	// An empty picture, and the picture of a file: a ".texture" runtime or an ordinary image file
	// (PNG, JPEG, TIFF, PSD, DDS, OpenEXR, told apart by their first bytes; TGA, which has none, by
	// the name's extension), by any engine path (virtual, absolute, GUID), as RGBA8 (every layer of a
	// 2D array kept; a greyscale file's grey fills red, green and blue). A file that cannot be read,
	// is damaged, or whose header claims more pixel bytes than a texture may take
	// (ReadLimits::TEXTURE, checked before decoding) gives an empty RGBA8 picture; load then says why:
	// "Can't read image \"<path>\": <reason>". Safe on any thread.
	static Ptr<Image> create();
	static Ptr<Image> create(const char *path);
	// A copy of another picture.
	static Ptr<Image> create(const Image &other);
	bool load(const char *path, String *error = nullptr);
	// As load, but the picture keeps the format and layers the file stores (docs/FORMATS.md,
	// "Pictures"): a greyscale file gives R8 (grey and alpha RG8), a depth map saved as R32F gives
	// R32F. *grey, when given, tells whether the file's red (and green) channels are grey (and alpha),
	// for convertGreyToFormat. On failure the picture is empty and RGBA8, as with load.
	bool loadAsStored(const char *path, String *error = nullptr, bool *grey = nullptr);
	// Both from a file's bytes already read; `name` (a path or file name, may be null) only serves to
	// tell a TGA file by its extension and to name the file in the error.
	bool loadFromMemory(const void *data, size_t size, const char *name, String *error = nullptr);
	bool loadAsStoredFromMemory(const void *data, size_t size, const char *name, String *error = nullptr,
		bool *grey = nullptr);

	// The most pixels a picture holds, those of the largest texture (32768 x 32768): a size from a
	// command line or a file must not ask for more memory than any picture needs.
	static constexpr uint64_t MAX_PIXELS = uint64_t(1) << 30;

	// Sizes below 0 count as 0; the pixels are cleared to transparent black; the format stays and the
	// picture becomes one 2D layer. A size of more than MAX_PIXELS, or memory that cannot be had, is
	// refused: false, and the picture is left empty.
	bool resize(int width, int height);
	enum FILTER
	{
		FILTER_NEAREST = 0,
		FILTER_SMOOTH = 1,
	};
	// Scales the picture (its first layer) to the new size in its own format; it becomes one 2D layer.
	// FILTER_NEAREST takes the source pixel nearest each new pixel's centre; FILTER_SMOOTH averages
	// the area each new pixel covers when shrinking (an exact box for whole factors: 4x gives each
	// pixel the rounded mean of a 4 x 4 block) and interpolates bilinearly when growing, each side on
	// its own; every channel alpha included, as stored. False, leaving the picture as it was, for a
	// size below 1 or of more than MAX_PIXELS, an empty picture, an unknown filter or no memory. The
	// rows are shared over the renderer's threads.
	bool resize(int width, int height, int filter);
	void fill(uint32_t rgba);

	// Whether the engine knows the format; its channels and its bytes per pixel (0 for an unknown one).
	static bool isFormat(int format);
	static bool isFloatFormat(int format);
	static int getPixelSize(int format);
	// "R8", "RGBA16F", ...; "unknown" for an unknown format.
	static const char *getFormatName(int format);

	// A width x height 2D picture (or one of that many layers) in the format, mip levels counted from
	// 1; the engine keeps level 0 only, so more levels are accepted and not stored. clear: the pixels
	// start at zero (they always do here); allocate false leaves the picture sized but the memory is
	// taken all the same. False, leaving the picture empty, for an unknown format, a side below 1, no
	// layer, or more than MAX_PIXELS pixels in all.
	bool create2D(int width, int height, int format, int mipmaps = 1, bool clear = true, bool allocate = true);
	bool create2DArray(int width, int height, int layers, int format, int mipmaps = 1, bool clear = true,
		bool allocate = true);
	bool isArray() const { return array_; }
	int getNumLayers() const { return layers_; }
	// Makes the picture empty again (no pixels, one layer, the format kept).
	void clear();
	// This picture becomes a copy of the other one.
	void assignFrom(const Image &other);

	// Copies a width x height block of source layer 0 at (source_x, source_y) into this picture's
	// layer 0 at (x, y), converting the pixels when the formats differ. The block is cut to what lies
	// inside both pictures; false when nothing does. filter is accepted for the engine's signature
	// and ignored: the copy is texel for texel.
	bool copy(const Image &source, int x, int y, int source_x, int source_y, int width, int height,
		bool filter = false);
	// Copies a 2D picture of this picture's size into one layer of this 2D array (converting the
	// format when it differs); false when the sizes differ, this is no array or the layer is out of range.
	bool copy(const Image &source, int layer);
	// Turns every layer upside down.
	void flipY();

	int getFormat() const { return format_; }
	static int getNumChannels(int format);
	int getNumChannels() const { return getNumChannels(format_); }
	// To another format (every layer): dropped channels are lost, added ones are 0 (alpha opaque);
	// values are clamped to what the new format holds (8-bit and RGB10A2 from floats 0..1). False for
	// an unknown format, which leaves the picture as it is.
	bool convertToFormat(int format);
	// As convertToFormat, for a picture whose R8 or RG8 pixels are grey (and alpha), as greyscale files
	// load: towards a format of three or four channels the grey fills red, green and blue and the
	// second channel becomes alpha. Other pictures convert as convertToFormat does.
	bool convertGreyToFormat(int format);
	// Channels are 8-bit integers already: true for TYPE_UCHAR, false (nothing done) for another type.
	bool convertToType(int type);

	int getWidth() const { return width_; }
	int getHeight() const { return height_; }
	// The size of a mip level; the picture is level 0 and holds no other (0 for them).
	int getWidth(int mip) const { return mip == 0 ? width_ : 0; }
	int getHeight(int mip) const { return mip == 0 ? height_ : 0; }
	bool isEmpty() const { return width_ == 0 || height_ == 0; }

	// (x, y) must lie inside, as must the layer.
	Pixel get2D(int x, int y) const;
	PixelF get2DF(int x, int y, int layer = 0) const;
	// Stores the channels the format has (8-bit formats: rounded from 0..1 and clamped).
	void set2DF(int x, int y, const PixelF &pixel, int layer = 0);
	// 0xRRGGBBAA packed, of any format (missing channels as in Pixel, each clamped to 0..255).
	uint32_t getPixel(int x, int y) const;
	// Stores the channels the format has as get2D reads them back: 8-bit values as they are, float
	// formats the numbers themselves (255 stays 255.0), RGB10A2 the 10-bit integers and alpha clamped
	// to 3. fill does the same for every pixel of every layer.
	void setPixel(int x, int y, uint32_t rgba);

	uint8_t *getPixels() { return pixels_.data(); }
	const uint8_t *getPixels() const { return pixels_.data(); }
	// The first byte of a layer.
	uint8_t *getPixels(int layer);
	const uint8_t *getPixels(int layer) const;
	// Bytes per row and per layer.
	int getStride() const { return width_ * getPixelSize(format_); }
	size_t getLayerSize() const;

	// Writes the picture to a file on disk (a path of the system, not an engine path), its kind chosen
	// by the path's extension (case-insensitive): "png"
	// (libpng), "jpg"/"jpeg" (libjpeg, quality 95), "tif"/"tiff" (libtiff, uncompressed), "tga"
	// (uncompressed), "psd" (flat, 8 bits a channel), "dds" (uncompressed; a DX10 header for R32F,
	// RGBA16F, RGB10A2, RG8 and 2D arrays), "exr" (OpenEXR, half-float RGBA, ZIP) and the engine's
	// ".texture" (any format, layers kept). Each kind takes the pixels converted as it needs
	// (docs/FORMATS.md, "Pictures"); a kind without layers takes the first layer. The file is written
	// beside and renamed (a missing folder is made), so a failed save leaves an older file as it was.
	// False, with the reason ("Can't save image \"<path>\": <reason>"), for an empty picture, an
	// unknown extension, a picture the kind cannot hold or a failed write. Safe on any thread.
	bool save(const char *path, String *error = nullptr) const;
	// As save, but never over a file: the picture is written beside and takes the path only if
	// nothing is there. An existing path, even one that appears while the picture is written, stays
	// untouched: false with "the file already exists". No temporary is left on any failure.
	bool saveNew(const char *path, String *error = nullptr) const;

	static uint32_t pack(int r, int g, int b, int a = 255);
	static int red(uint32_t rgba) { return (rgba >> 24) & 0xff; }
	static int green(uint32_t rgba) { return (rgba >> 16) & 0xff; }
	static int blue(uint32_t rgba) { return (rgba >> 8) & 0xff; }
	static int alpha(uint32_t rgba) { return rgba & 0xff; }

private:
	// Sizes the picture with zeroed pixels; false (the picture left empty) when it cannot be held.
	bool allocate(int width, int height, int layers, int format, bool array);
	void encodePacked(uint32_t rgba, uint8_t *pixel) const;
	// save and saveNew: replace tells whether an existing file is written over.
	bool saveFile(const char *path, String *error, bool replace) const;

	int width_ = 0;
	int height_ = 0;
	int format_ = FORMAT_RGBA8;
	int layers_ = 1;
	bool array_ = false;
	std::vector<uint8_t> pixels_;
};

} // namespace Orvanta

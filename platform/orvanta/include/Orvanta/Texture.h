#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/Math.h>
#include <Orvanta/Ptr.h>

#include <functional>
#include <mutex>
#include <vector>

namespace Orvanta
{

// A texture of the CPU renderer: a 2D picture the renderer, the pass materials and the read-back work
// on, with an optional mip chain.
//
// Two uses share the class. Render targets of the viewports and passes (create2D with flags,
// create from an image) are drawn into at once, on the GUI thread. A recorded drawing (record,
// resolve) is carried out later by whoever reads the texture back (TextureTransfer in the editor
// library), so the GUI thread never rasterises a preview; that path is thread-safe.
class Texture
{
public:
	// Texture format codes (the engine's), each kept in the image format beside it.
	enum FORMAT
	{
		FORMAT_R8 = 0,       // Image::FORMAT_R8
		FORMAT_RGBA8 = 3,    // Image::FORMAT_RGBA8
		FORMAT_RGBA16F = 12, // Image::FORMAT_RGBA16F
		FORMAT_R32F = 16,    // Image::FORMAT_R32F
	};
	// The largest side a texture may have.
	static constexpr int MAX_SIZE = 16384;

	// Draws into the picture, which has the texture's size and format; false when it failed.
	using Drawing = std::function<bool(Image &target)>;

	// An empty texture (no size until create2D or create).
	static Ptr<Texture> create();
	// A width x height recording target in an image format (sides at least 1), cleared to transparent
	// black; null for a size Image refuses.
	static Ptr<Texture> create2D(int width, int height, int format = Image::FORMAT_RGBA8);

	// Makes it a width x height texture of a texture format, cleared to zero, without mips; flags are
	// the engine's usage bits, stored. False, leaving the texture empty, for a side below 1 or above
	// MAX_SIZE, an unknown format or a picture that cannot be allocated.
	bool create2D(int width, int height, int format, int flags);
	// Makes it a copy of an image's layer 0 (R8 -> FORMAT_R8, R32F -> FORMAT_R32F, RGB16F and RGBA16F
	// -> FORMAT_RGBA16F, every other format -> FORMAT_RGBA8); false as create2D for a bad size or a
	// null or empty image.
	bool create(const Ptr<Image> &image, int flags);
	// Back to empty.
	void clear();
	bool isEmpty() const;

	int getWidth() const;
	int getHeight() const;
	// The texture format once made by create2D(flags) or create; a recording target's image format.
	int getFormat() const;
	int getFlags() const;
	// The image format its pixels are kept in.
	static int getImageFormat(int texture_format);

	// Level 0; each next level (after createMipmaps) half the size by a 2 x 2 box, down to 1 x 1.
	// GUI thread (render targets only).
	Image &getImage() { return image_; }
	const Image &getImage() const { return image_; }
	bool createMipmaps();
	int getNumMipmaps() const { return 1 + static_cast<int>(mips_.size()); }
	// An empty picture for a level it does not have.
	const Image &getMipmap(int level) const;

	// Sets every texel of level 0 to the colour (0..1 channels; 8-bit formats clamp) and drops the
	// mips. False for an empty texture.
	bool fill(const Math::vec4 &color);
	// Copies another texture's level 0 into this one's, keeping this size and format: texel for texel
	// at the same size, by a 2 x 2 box at exactly half (integer halves), the nearest texel otherwise.
	// Drops the mips. False for a null, empty or same texture, or an empty one here.
	bool copyFrom(const Ptr<Texture> &source);

	// Exchanges everything with another texture (the ping-pong of repeated passes).
	void swap(const Ptr<Texture> &other);

	// Records a drawing; it replaces one recorded before and not yet carried out.
	void record(Drawing drawing);
	bool hasPendingDrawing() const;
	// Carries out the recorded drawing, if any, and copies the picture into out. False when the
	// drawing failed (out then holds the picture as it was before it).
	bool resolve(Image &out);

private:
	Texture() = default;

	mutable std::mutex mutex_;
	Image image_;
	std::vector<Image> mips_;
	int format_ = -1;
	int flags_ = 0;
	Drawing pending_;
};

} // namespace Orvanta

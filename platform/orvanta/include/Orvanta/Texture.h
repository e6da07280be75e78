#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/Ptr.h>

#include <functional>
#include <mutex>

namespace Orvanta
{

// A render target: a picture the renderer draws into. Drawing is recorded, not done, on the thread
// that asks for it (a snapshot of what to draw), and carried out by whoever reads the texture back
// (TextureTransfer in the editor library), so the GUI thread never rasterises. Thread-safe.
class Texture
{
public:
	// Draws into the picture, which has the texture's size and format; false when it failed.
	using Drawing = std::function<bool(Image &target)>;

	// A width x height target (sides at least 1), cleared to transparent black; null for a size
	// Image refuses.
	static Ptr<Texture> create2D(int width, int height, int format = Image::FORMAT_RGBA8);

	int getWidth() const;
	int getHeight() const;
	int getFormat() const;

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
	Drawing pending_;
};

} // namespace Orvanta

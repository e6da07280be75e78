#pragma once

#include <Orvanta/Camera.h>
#include <Orvanta/Image.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/String.h>

namespace Orvanta
{

// What the engine's own window shows: the loaded world drawn by the CPU renderer from the game's
// player, or, while the game has none, from the view a freshly loaded world gets
// (Renderer::frameItems), framed again for each world. GUI thread (it reads the World).
class EngineView
{
public:
	// Reads the world again and draws it into the image at that size; false, with the image left
	// empty, for a size the engine refuses.
	bool render(int width, int height, Image &image);
	// The camera of the last render.
	const Camera &getCamera() const { return camera_; }
	// Forgets the world's items and meshes (a hidden window holds none).
	void clear();

private:
	RenderScene scene_;
	Camera camera_;
	// The world the framed view was made for; a new world is framed afresh.
	String framed_world_;
	bool framed_ = false;
};

} // namespace Orvanta

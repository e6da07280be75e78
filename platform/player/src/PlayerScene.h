#pragma once

#include <Orvanta/Camera.h>
#include <Orvanta/Image.h>
#include <Orvanta/RenderScene.h>

#include <QImage>
#include <QSize>

namespace player
{

// What the player shows: the loaded world drawn by the engine's CPU renderer from the view the
// editor gives a freshly loaded world, or black without a world.
class PlayerScene
{
public:
	// Reads the loaded world again and frames it.
	void update();
	// Takes the materials prepared since the last look; true when the picture changed.
	bool refresh();
	bool hasWorld() const { return has_world_; }
	const Orvanta::Camera &getCamera() const { return camera_; }
	QImage render(const QSize &size);

private:
	Orvanta::RenderScene scene_;
	Orvanta::Camera camera_;
	Orvanta::Image frame_;
	bool has_world_ = false;
};

} // namespace player

#include "PlayerScene.h"

#include <Orvanta/Renderer.h>
#include <Orvanta/World.h>

#include <algorithm>

namespace player
{

void PlayerScene::update()
{
	has_world_ = Orvanta::World::isLoaded();
	scene_.update();
	Orvanta::Renderer::frameItems(camera_, scene_.getItems());
}

bool PlayerScene::refresh()
{
	return scene_.refreshColors();
}

QImage PlayerScene::render(const QSize &size)
{
	const int width = std::max(1, size.width());
	const int height = std::max(1, size.height());
	if (!has_world_)
	{
		QImage black(width, height, QImage::Format_RGBA8888);
		black.fill(Qt::black);
		return black;
	}
	// A size the engine refuses draws nothing rather than failing to allocate.
	if ((frame_.getWidth() != width || frame_.getHeight() != height) && !frame_.resize(width, height))
		return QImage();
	Orvanta::Renderer::render(camera_, scene_.getItems(), frame_);
	// The copy detaches the picture from the engine's pixels, which the next render reuses.
	return QImage(frame_.getPixels(), width, height, frame_.getStride(), QImage::Format_RGBA8888).copy();
}

} // namespace player

#include <Orvanta/EngineView.h>

#include <Orvanta/Game.h>
#include <Orvanta/Renderer.h>
#include <Orvanta/World.h>

namespace Orvanta
{

bool EngineView::render(int width, int height, Image &image)
{
	scene_.update();
	scene_.refreshColors();
	if (const Ptr<Player> player = Game::getPlayer())
	{
		camera_ = *player->getCamera();
	}
	else
	{
		const String world = World::isLoaded() ? World::getPath() : String();
		if (!framed_ || framed_world_ != world)
		{
			Renderer::frameItems(camera_, scene_.getItems());
			framed_world_ = world;
			framed_ = true;
		}
	}
	if (width <= 0 || height <= 0
		|| ((image.getWidth() != width || image.getHeight() != height) && !image.resize(width, height)))
	{
		image.resize(0, 0);
		return false;
	}
	Renderer::render(camera_, scene_.getItems(), image);
	return true;
}

void EngineView::clear()
{
	scene_.clear();
	scene_.clearCache();
	framed_ = false;
}

} // namespace Orvanta

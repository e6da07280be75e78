#include <Orvanta/Materials.h>
#include <Orvanta/Render.h>
#include <Orvanta/TextureRegistry.h>

#include <atomic>

namespace Orvanta
{

namespace
{

std::atomic<bool> force_streaming{false};

} // namespace

int Render::getAPI()
{
	return API_SOFTWARE;
}

int Render::getNumCompiledShaders()
{
	return Materials::getNumPreparing();
}

bool Render::isForceStreaming()
{
	return force_streaming.load();
}

void Render::setForceStreaming(bool enabled)
{
	force_streaming.store(enabled);
}

void Render::memoryClear()
{
	TextureRegistry::clearVideoMemory();
}

} // namespace Orvanta

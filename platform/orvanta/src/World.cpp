#include <Orvanta/World.h>

#include <atomic>

namespace Orvanta
{

namespace
{
std::atomic<int> auto_reload_node_references{0};
} // namespace

// This engine loads no worlds: there is never a world to report.
bool World::isLoaded()
{
	return false;
}

String World::getPath()
{
	return String();
}

void World::setAutoReloadNodeReferences(int enabled)
{
	auto_reload_node_references = enabled;
}

int World::isAutoReloadNodeReferences()
{
	return auto_reload_node_references;
}

void World::reset()
{
	auto_reload_node_references = 0;
}

} // namespace Orvanta

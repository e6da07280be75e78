#include <Orvanta/Visualizer.h>

#include <mutex>

namespace Orvanta
{

namespace
{

const int default_size = 64;

struct VisualizerState
{
	std::mutex mutex;
	int size = default_size;
	String texture_name;
};

VisualizerState &state()
{
	static VisualizerState instance;
	return instance;
}

} // namespace

void Visualizer::setSize(int size)
{
	std::lock_guard<std::mutex> lock(state().mutex);
	state().size = size;
}

int Visualizer::getSize()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	return state().size;
}

void Visualizer::setTextureName(const char *name)
{
	std::lock_guard<std::mutex> lock(state().mutex);
	state().texture_name = String(name);
}

String Visualizer::getTextureName()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	return state().texture_name;
}

void Visualizer::reset()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	state().size = default_size;
	state().texture_name.clear();
}

} // namespace Orvanta

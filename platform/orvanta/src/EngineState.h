#pragma once

#include <Orvanta/Engine.h>

#include <atomic>
#include <string>
#include <vector>

namespace Orvanta
{

// Everything the one engine of the process holds while it runs. Touched on the GUI thread only,
// except the running flag, which the profiler may read from anywhere.
struct Engine::State
{
	static State &instance();

	Engine engine;
	std::atomic<bool> running{false};
	bool stopping = false;
	long long frame = 0;
	bool done = false;
	std::vector<EditorLogic *> logics;
	// The logics of the running frame: kept, so a frame does not allocate.
	std::vector<EditorLogic *> frame_logics;
	bool iterating = false;
	// Frames under way, nested ones included, each with the wait at its end.
	int frame_depth = 0;
	// Read each frame without a look-up by name.
	const std::atomic<int> *auto_quit = nullptr;
	const std::atomic<int> *max_fps = nullptr;
	Vector<String> arguments;
	CustomSystemProxy *proxy = nullptr;
	std::string init_error;
};

} // namespace Orvanta

#include <Orvanta/Engine.h>
#include <Orvanta/Profiler.h>

#include "ProfilerControl.h"

#include <atomic>
#include <climits>
#include <mutex>
#include <set>

namespace Orvanta
{

namespace
{

struct ProfilerState
{
	std::atomic<bool> enabled{false};
	std::mutex mutex;
	int next_id = 0;
	std::set<int> open_markers;
};

ProfilerState &state()
{
	static ProfilerState instance;
	return instance;
}

} // namespace

void setProfilerEnabled(bool enabled)
{
	state().enabled = enabled;
	if (!enabled)
	{
		std::lock_guard<std::mutex> lock(state().mutex);
		state().open_markers.clear();
	}
}

// The profiler runs while the engine runs and was started with "-microprofile_enabled 1"; off, a
// marker costs one atomic load.
bool Profiler::isInitialized()
{
	return state().enabled && Engine::isInitialized();
}

int Profiler::beginMicro(const char *name, bool gpu)
{
	if (!isInitialized())
		return -1;
	std::lock_guard<std::mutex> lock(state().mutex);
	const int id = state().next_id;
	// Ids stay non-negative: after the largest one the count starts again at 0.
	state().next_id = id == INT_MAX ? 0 : id + 1;
	state().open_markers.insert(id);
	return id;
}

void Profiler::endMicro(int id)
{
	// An id that is not open (already closed, -1, or from before a restart) is ignored.
	std::lock_guard<std::mutex> lock(state().mutex);
	state().open_markers.erase(id);
}

const char *Profiler::getMicroprofileUrl()
{
	return "";
}

} // namespace Orvanta

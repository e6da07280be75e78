#pragma once

#include <Orvanta/Profiler.h>

namespace OrvantaEditor
{

// A profiler marker open for the scope; closed on every way out, and only while the profiler
// still runs.
class ProfilerMarker
{
public:
	explicit ProfilerMarker(const char *name)
		: ProfilerMarker(name, Orvanta::Profiler::isInitialized())
	{}
	// For a frame that asked the profiler once for all its markers.
	ProfilerMarker(const char *name, bool profiling)
		: id_(profiling ? Orvanta::Profiler::beginMicro(name, false) : -1)
	{}
	~ProfilerMarker()
	{
		if (id_ != -1 && Orvanta::Profiler::isInitialized())
			Orvanta::Profiler::endMicro(id_);
	}
	ProfilerMarker(const ProfilerMarker &) = delete;
	ProfilerMarker &operator=(const ProfilerMarker &) = delete;

private:
	int id_;
};

} // namespace OrvantaEditor

#include <Orvanta/Trace.h>

#include <atomic>
#include <mutex>

namespace Orvanta
{

namespace
{

struct TraceState
{
	std::mutex mutex;
	std::atomic<bool> enabled{false};
	Vector<String> events;
};

TraceState &state()
{
	static TraceState instance;
	return instance;
}

} // namespace

void Trace::setEnabled(bool enabled)
{
	state().enabled = enabled;
}

bool Trace::isEnabled()
{
	return state().enabled;
}

void Trace::record(const char *event)
{
	if (!state().enabled)
		return;
	std::lock_guard<std::mutex> lock(state().mutex);
	state().events.append(String(event));
}

Vector<String> Trace::take()
{
	std::lock_guard<std::mutex> lock(state().mutex);
	Vector<String> events;
	std::swap(events, state().events);
	return events;
}

} // namespace Orvanta

#pragma once

#include <Orvanta/Trace.h>

#include <string>
#include <vector>

// The construction and destruction events recorded since the last call, oldest first.
inline std::vector<std::string> takeTrace()
{
	std::vector<std::string> events;
	for (const Orvanta::String &event : Orvanta::Trace::take())
		events.push_back(event.str());
	return events;
}

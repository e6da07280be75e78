#pragma once

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

namespace Orvanta
{

// A process-wide record of lifecycle events ("created X", "destroyed Y") that the engine and the
// editor libraries write when it is enabled; tests read it to check construction and teardown order.
class Trace
{
public:
	static void setEnabled(bool enabled);
	static bool isEnabled();
	static void record(const char *event); // no-op while disabled
	static Vector<String> take();          // returns and clears the record
};

} // namespace Orvanta

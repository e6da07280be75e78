#pragma once

namespace Orvanta
{

class Profiler
{
public:
	static bool isInitialized();
	// Opens a timing marker; returns its id, or -1 when the profiler is not running.
	static int beginMicro(const char *name, bool gpu);
	static void endMicro(int id);
	// The address of the profiler's web view; "" as this profiler serves none.
	static const char *getMicroprofileUrl();
};

} // namespace Orvanta

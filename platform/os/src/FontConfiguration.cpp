#include "os/FontConfiguration.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <system_error>

namespace os
{

namespace
{

// Only the GUI thread starts and waits. The future's destructor waits for a load nobody waited
// for, so the helper never outlives the process's static objects.
std::future<void> &loading()
{
	static std::future<void> load;
	return load;
}

} // namespace

void startLoadingFontConfiguration()
{
	if (loading().valid())
		return;
	try
	{
		// FcInit keeps the first configuration made: the toolkit's own call later finds it.
		loading() = std::async(std::launch::async, [] { FcInit(); });
	}
	catch (const std::system_error &)
	{
		// No thread to spare: the first text loads the configuration, as without a start.
	}
}

void waitForFontConfiguration()
{
	if (loading().valid())
		loading().wait();
}

} // namespace os

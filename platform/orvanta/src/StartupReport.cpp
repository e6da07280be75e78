#include "StartupReport.h"

#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>
#include <Orvanta/Time.h>

namespace Orvanta
{

namespace
{

// Engine's thread only, as every caller is.
struct StartupFigures
{
	long long start_time = 0; // Time::get() at the start
	long long filesystem_time = -1; // from the start; -1 until known
	int filesystem_files = 0;
};

StartupFigures &figures()
{
	static StartupFigures instance;
	return instance;
}

} // namespace

void startStartupReport()
{
	figures() = StartupFigures();
	figures().start_time = Time::get();
}

void FileSystem::markInitialized()
{
	StartupFigures &state = figures();
	if (!Engine::isInitialized() || state.filesystem_time >= 0)
		return;
	state.filesystem_time = Time::get() - state.start_time;
	state.filesystem_files = getNumGUIDs();
}

void logStartupReport()
{
	FileSystem::markInitialized();
	Log::message("Filesystem initialization (Time: %.1fms, Files: %d)\n",
		static_cast<double>(figures().filesystem_time) / 1000.0, figures().filesystem_files);
}

} // namespace Orvanta

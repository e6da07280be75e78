#pragma once

#include <build_tool_core/CoreEnums.h>

#include <QString>

namespace build
{

// The engine that runs the editor, as the build tool sees it when it loads the options: its binary,
// precision and system, and the five places a build copies engine files from. Folders are absolute
// and end with "/".
struct EngineInfo
{
	// Asks the running engine.
	EngineInfo();

	Binary binary = Binary::Release;
	Precision precision = Precision::Double;
	// The system the editor runs on, which is the one a build targets by default.
	System system = System::Linux;
	// The folder of the editor's executable; its parent holds the project file.
	QString binaries_path;
	// The project's data folder; no build may go inside it.
	QString data_path;
	// The folder of the shader caches.
	QString reported_dir;
	// The engine's cache file (made absolute, not cleaned).
	QString reported_path;
	// The engine's boot configuration file, absolute.
	QString reported_file;
};

// The binary kind of an engine build configuration (0 Debug, 1 Development, 2 Release). Any other
// value is logged and guessed: an engine with a profiler web view is a development one.
Binary binary_from_build_configuration(int configuration, const char *profiler_url);

} // namespace build

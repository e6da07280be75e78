#pragma once

#include <QString>

namespace build
{

struct EngineInfo;
struct ProjectInfo;

// The folders every factory receives. Folders on disk are absolute and end with "/"; the last two
// are folder names inside the build.
struct BuildPaths
{
	// Where the engine binaries are taken from: the SDK's "bin/" when the SDK is usable, else
	// engine_path_1.
	QString bin_path;
	// The running editor's binaries folder.
	QString engine_path_1;
	// The folder of the shader caches.
	QString engine_path_3;
	// The engine's cache file.
	QString engine_path_4;
	// The SDK's development binaries, empty without a usable SDK; consumers fall back to bin_path.
	QString development_bin_path;
	// The project's data folder.
	QString engine_path_2;
	QString bin_dir = QStringLiteral("bin/");
	QString data_dir = QStringLiteral("data/");
};

// The paths of a build; `project` counts only when its SDK is usable (null otherwise).
BuildPaths make_build_paths(const EngineInfo &engine, const ProjectInfo *usable_sdk_project);

} // namespace build

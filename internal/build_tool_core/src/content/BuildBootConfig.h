#pragma once

#include <Orvanta/String.h>

#include <QString>

namespace build
{

// What became of the engine's boot configuration while a build's copy was written.
struct BuildBootConfig
{
	// The editor's own configuration, saved to its file first so that nothing of it is lost.
	Orvanta::String editor_path;
	bool editor_saved = false;
	bool project_loaded = false;
	bool written = false;
	// The editor went back to its own configuration.
	bool restored = false;
	// As the project's configuration named them, before the copy cleared them.
	Orvanta::String editor_script;
	Orvanta::String editor_cache;
};

// Writes the project's boot configuration (data-relative) to `target` with the game's title and
// icon and without the editor's script and cache, then puts the editor's own configuration back.
// The engine's boot configuration is process-wide: GUI thread only.
BuildBootConfig write_build_boot_config(const Orvanta::String &project_config, const QString &target,
	const QString &window_title, const QString &window_icon_path);

} // namespace build

#pragma once

#include <Orvanta/String.h>

#include <QString>

namespace build
{

// What became of the engine's boot configuration while a build's copy was written.
struct BuildBootConfig
{
	bool project_loaded = false;
	bool written = false;
	// As the project's configuration named them, before the copy cleared them.
	Orvanta::String editor_script;
	Orvanta::String editor_cache;
};

// Writes the project's boot configuration (data-relative) to `target` with the game's title and
// icon and without the editor's script and cache. The editor's configuration comes back exactly as
// it was in memory; its file is neither read nor written. The engine's boot configuration is
// process-wide: GUI thread only.
BuildBootConfig write_build_boot_config(const Orvanta::String &project_config, const QString &target,
	const QString &window_title, const QString &window_icon_path);

} // namespace build

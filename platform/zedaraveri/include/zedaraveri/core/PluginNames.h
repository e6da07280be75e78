#pragma once

#include <QString>

namespace core
{

// The ends of plug-in library file names. A plug-in is named like the build tool's engine libraries:
// "lib" + base + suffix on Linux ("libSteam_plugin_double_x64.so"), base + suffix on Windows. The
// suffix leaves the "lib" out, so a name is recognised by its end alone.

enum class PluginSystem
{
	Linux,
	Windows
};

enum class PluginKind
{
	Editor,
	Engine
};

// The system this editor runs on.
PluginSystem hostPluginSystem();

// "_editorplugin" or "_plugin", then "_double", "_x64", then ".so" (Linux) or ".dll" (Windows).
QString pluginSuffix(PluginKind kind, PluginSystem system);

// The editor plug-in suffix of the host.
QString getPluginEditorSuffix();

} // namespace core

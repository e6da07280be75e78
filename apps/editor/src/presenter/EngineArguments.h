#pragma once

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QString>

#include <cstdint>

namespace OrvantaEditor
{

// What the editor wants on the engine's command line. A tri-state byte: 0 adds the option with
// "0", 1 with "1", 2 leaves it alone.
struct EngineArgumentSettings
{
	Orvanta::String log_file;
	Orvanta::String system_script;
	Orvanta::String boot_config;
	Orvanta::Vector<Orvanta::String> extern_plugins;
	uint8_t boot_config_autosave = 2;
	uint8_t microprofile_enabled = 2;
	uint8_t main_window = 2;
	uint8_t auto_quit = 2;
	bool video_app_null = false;
	bool sound_app_null = false;
	int32_t dpi_awareness = -1;
	bool skip_guidsdb = false;
};

using ArgumentList = Orvanta::Vector<Orvanta::String>;

// The engine command line: the user's arguments (what QApplication left of them) followed by the
// options the editor wants and the user did not give. The user's option always wins, except
// -dpi_awareness, which is always appended.
ArgumentList make_engine_arguments(int argc, char **argv, EngineArgumentSettings settings);

// Index of the first entry naming the option ("-name"; any number of leading dashes), or -1.
int find_argument(const ArgumentList &arguments, const char *name);
// True when entry `index` exists and can be a value: "-1" is a value, "-engine_log" is not.
bool has_value_at(const ArgumentList &arguments, int index);
void add_argument_if_absent(ArgumentList &arguments, const char *name, const Orvanta::String &value);
void add_switch_argument(ArgumentList &arguments, const char *name, uint8_t tri_state);
Orvanta::String join_strings(const ArgumentList &list, const char *separator);
const ArgumentList &importer_plugin_names();
// The record the editor boots its engine with.
EngineArgumentSettings editor_engine_argument_settings();

// The editor's own corrections: offscreen rendering and the VR modes it cannot host.
void correct_unsupported_engine_options(ArgumentList &arguments);

// The data folder the engine will take from these arguments (absolute, ending with '/'): the last
// "-data_path" value, else "../data/" beside the binaries.
QString engine_data_folder(const ArgumentList &arguments, const QString &binaries);
// The engine runs its system script while it starts, before the editor can lay anything into the
// project: a script the data folder lacks is taken from the shipped data (EditorData) instead.
void resolve_system_script(ArgumentList &arguments, const QString &shipped, const QString &binaries);

} // namespace OrvantaEditor

#include "EngineArguments.h"

#include <zedaraveri/engine/EditorData.h>

#include <Orvanta/HashSet.h>
#include <Orvanta/Log.h>

#include <QDir>

#include <cctype>
#include <cstring>

namespace OrvantaEditor
{

namespace
{

bool is_option_entry(const Orvanta::String &entry)
{
	// A negative number ("-1") is a value, not an option.
	return entry.size() > 1 && entry[0] == '-' && !std::isdigit(static_cast<unsigned char>(entry[1]));
}

// An option given without a value would make the engine take whatever follows as its value, or
// nothing at all. Such a dangling entry is dropped so the editor's own value can take its place.
void drop_dangling_option(ArgumentList &arguments, const char *name)
{
	const int index = find_argument(arguments, name);
	if (index == -1 || has_value_at(arguments, index + 1))
		return;
	Orvanta::Log::warning("OrvantaEditor: the option \"%s\" has no value and is ignored\n", arguments[index].get());
	arguments.remove(index);
}

bool names_option(const char *entry, const char *name)
{
	if (entry[0] != '-')
		return false;
	while (entry[0] == '-' && entry[1] == '-')
		++entry;
	return std::strcmp(entry, name) == 0;
}

// Index of the value the engine takes for the option (its last occurrence wins), or -1.
int engine_value_index(const ArgumentList &arguments, const char *name)
{
	int found = -1;
	for (int i = 1; i + 1 < arguments.size(); ++i)
		if (names_option(arguments[i].get(), name) && has_value_at(arguments, i + 1))
			found = ++i;
	return found;
}

} // namespace

int find_argument(const ArgumentList &arguments, const char *name)
{
	if (!name || name[0] != '-')
		return -1;
	for (int i = 0; i < arguments.size(); ++i)
		if (names_option(arguments[i].get(), name))
			return i;
	return -1;
}

bool has_value_at(const ArgumentList &arguments, int index)
{
	return index >= 0 && index < arguments.size() && !is_option_entry(arguments[index]);
}

void add_argument_if_absent(ArgumentList &arguments, const char *name, const Orvanta::String &value)
{
	if (value.empty() || find_argument(arguments, name) != -1)
		return;
	arguments.append(name);
	arguments.append(value);
}

void add_switch_argument(ArgumentList &arguments, const char *name, uint8_t tri_state)
{
	if (tri_state == 2 || find_argument(arguments, name) != -1)
		return;
	arguments.append(name);
	arguments.append(tri_state == 1 ? "1" : "0");
}

Orvanta::String join_strings(const ArgumentList &list, const char *separator)
{
	Orvanta::String result;
	for (int i = 0; i < list.size(); ++i)
	{
		if (i > 0)
			result += separator;
		result += list[i];
	}
	return result;
}

const ArgumentList &importer_plugin_names()
{
	static const ArgumentList names{"OrvantaFbxImporter", "OrvantaGLTFImporter", "OrvantaUsdExchanger"};
	return names;
}

EngineArgumentSettings editor_engine_argument_settings()
{
	EngineArgumentSettings settings;
	settings.log_file = "editor_log.txt";
	settings.system_script = engine::EditorData::SYSTEM_SCRIPT;
	settings.boot_config = "configs/editor.boot";
	settings.extern_plugins = importer_plugin_names();
	settings.boot_config_autosave = 0;
	settings.microprofile_enabled = 2;
	settings.main_window = 0;
	settings.auto_quit = 0;
	settings.video_app_null = false;
	settings.sound_app_null = false;
	settings.dpi_awareness = -1;
	settings.skip_guidsdb = true;
	return settings;
}

ArgumentList make_engine_arguments(int argc, char **argv, EngineArgumentSettings settings)
{
	ArgumentList arguments;
	arguments.reserve(argc + 32);
	for (int i = 0; i < argc; ++i)
		arguments.append(argv[i]);

	const char *value_options[] = {"-engine_log", "-system_script", "-boot_config"};
	for (const char *name : value_options)
		drop_dangling_option(arguments, name);
	add_argument_if_absent(arguments, "-engine_log", settings.log_file);
	add_argument_if_absent(arguments, "-system_script", settings.system_script);
	add_argument_if_absent(arguments, "-boot_config", settings.boot_config);

	if (!settings.extern_plugins.empty())
	{
		drop_dangling_option(arguments, "-extern_plugin");
		const Orvanta::String wanted = join_strings(settings.extern_plugins, ",");
		const int index = find_argument(arguments, "-extern_plugin");
		if (index != -1)
		{
			const Orvanta::String &given = arguments[index + 1];
			Orvanta::HashSet<Orvanta::String> present;
			for (const Orvanta::String &name : Orvanta::String::split(given, ","))
				present.append(name);
			Orvanta::String merged = given;
			bool appended = false;
			for (const Orvanta::String &name : Orvanta::String::split(wanted, ","))
			{
				if (present.contains(name))
					continue;
				merged += ",";
				merged += name;
				appended = true;
			}
			if (appended)
				arguments[index + 1] = merged;
		}
		else
		{
			arguments.append("-extern_plugin");
			arguments.append(wanted);
		}
	}

	add_switch_argument(arguments, "-boot_config_autosave", settings.boot_config_autosave);
	add_switch_argument(arguments, "-microprofile_enabled", settings.microprofile_enabled);
	add_switch_argument(arguments, "-main_window", settings.main_window);
	add_switch_argument(arguments, "-auto_quit", settings.auto_quit);

	if (settings.video_app_null && find_argument(arguments, "-video_app") == -1)
	{
		arguments.append("-video_app");
		arguments.append("null");
	}
	if (settings.sound_app_null && find_argument(arguments, "-sound_app") == -1)
	{
		arguments.append("-sound_app");
		arguments.append("null");
	}

	arguments.append("-dpi_awareness");
	arguments.append(Orvanta::String::itoa(settings.dpi_awareness, 10));

	if (settings.skip_guidsdb && find_argument(arguments, "-skip_guidsdb") == -1)
		arguments.append("-skip_guidsdb");
	return arguments;
}

void correct_unsupported_engine_options(ArgumentList &arguments)
{
	const int offscreen = find_argument(arguments, "-video_offscreen");
	if (offscreen != -1 && offscreen + 1 < arguments.size() && arguments[offscreen + 1] == "1")
	{
		Orvanta::Log::error("OrvantaEditor does not support offscreen rendering, resetting offscreen to 0\n");
		arguments[offscreen + 1] = "0";
	}

	const int vr = find_argument(arguments, "-vr_app");
	if (vr != -1 && vr + 1 < arguments.size())
	{
		const Orvanta::String &mode = arguments[vr + 1];
		if (mode == "openvr" || mode == "openxr" || mode == "auto")
		{
			Orvanta::Log::warning(
				"OrvantaEditor does not support 'openvr' and 'openxr'  VR modes, resetting mode to null\n");
			arguments[vr + 1] = "null";
		}
	}
}

QString engine_data_folder(const ArgumentList &arguments, const QString &binaries)
{
	const int value = engine_value_index(arguments, "-data_path");
	const QString folder =
		value == -1 ? binaries + QStringLiteral("../data/") : QString::fromUtf8(arguments[value].get());
	return QDir::cleanPath(QDir(folder).absolutePath()) + QLatin1Char('/');
}

void resolve_system_script(ArgumentList &arguments, const QString &shipped, const QString &binaries)
{
	const int value = engine_value_index(arguments, "-system_script");
	if (value == -1)
		return;
	const QString script = QString::fromUtf8(arguments[value].get());
	const QString resolved =
		engine::EditorData::scriptPath(shipped, engine_data_folder(arguments, binaries), script);
	if (resolved != script)
		arguments[value] = Orvanta::String(resolved.toUtf8().constData());
}

} // namespace OrvantaEditor

#include "EngineOptions.h"

#include <Orvanta/Log.h>

#include <cstring>

namespace Orvanta
{

EngineOptions EngineOptions::parse(int argc, char **argv)
{
	EngineOptions options;
	const struct
	{
		const char *name;
		std::optional<std::string> EngineOptions::*value;
	} honoured[] = {
		{"data_path", &EngineOptions::data_path},
		{"engine_log", &EngineOptions::engine_log},
		{"boot_config", &EngineOptions::boot_config},
		{"system_script", &EngineOptions::system_script},
		{"auto_quit", &EngineOptions::auto_quit},
		{"microprofile_enabled", &EngineOptions::microprofile_enabled},
	};

	// argv[0] is the program path; a later occurrence of an option overrides an earlier one.
	for (int i = 1; i < argc; ++i)
	{
		const char *entry = argv[i];
		if (!entry || entry[0] != '-')
			continue;
		const char *name = entry;
		while (*name == '-')
			++name;
		for (const auto &option : honoured)
		{
			if (std::strcmp(name, option.name) != 0)
				continue;
			// An entry that starts with '-' is the next option, never this one's value.
			const char *value = i + 1 < argc ? argv[i + 1] : nullptr;
			if (!value || value[0] == '-')
			{
				Log::warning("Engine: option \"%s\" has no value, ignored\n", entry);
				break;
			}
			options.*option.value = std::string(value);
			++i;
			break;
		}
	}
	return options;
}

} // namespace Orvanta

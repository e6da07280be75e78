#pragma once

#include <optional>
#include <string>

namespace Orvanta
{

// The options the engine honours, read from its own command line. Every other option is accepted
// and ignored; a honoured option without a value is ignored with a warning.
class EngineOptions
{
public:
	static EngineOptions parse(int argc, char **argv);

	std::optional<std::string> data_path;
	std::optional<std::string> engine_log;
	std::optional<std::string> boot_config;
	std::optional<std::string> system_script;
	std::optional<std::string> auto_quit;
	std::optional<std::string> microprofile_enabled;
};

} // namespace Orvanta

#include <build_tool_core/RequiredBinaries.h>

namespace build
{

RequiredBinaries required_binaries(BuildConfiguration config, Binary binary, bool sdk_usable)
{
	if (config == BuildConfiguration::Release)
		return {true, false, false};
	if (sdk_usable)
		return {false, true, true};
	return {false, binary == Binary::Development, binary == Binary::Debug};
}

} // namespace build

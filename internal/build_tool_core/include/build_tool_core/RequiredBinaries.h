#pragma once

#include <build_tool_core/CoreEnums.h>

namespace build
{

// Which engine binary flavours a build carries.
struct RequiredBinaries
{
	bool release = false;
	bool development = false;
	bool debug = false;

	friend bool operator==(const RequiredBinaries &a, const RequiredBinaries &b)
	{
		return a.release == b.release && a.development == b.development && a.debug == b.debug;
	}
};

// Release: release only. Development with a usable SDK: development and debug. Development without
// one: only the flavour of the chosen binary (none for Release).
RequiredBinaries required_binaries(BuildConfiguration config, Binary binary, bool sdk_usable);

} // namespace build

#pragma once

#include <build_tool_core/CoreEnums.h>

#include <QString>

namespace build
{

// The file names of one flavour of engine binaries: "lib" on Linux, the base, "_double" unless
// the precision is Float, "_x64", "d" for debug, ".dll" or ".so" (libraries), ".exe" on Windows
// (executables).
struct BinaryNaming
{
	System system = System::Linux;
	Precision precision = Precision::Double;
	// True for release and development binaries.
	bool non_debug = true;

	QString library_name(const QString &base) const;
	QString executable_name(const QString &base) const;
};

} // namespace build

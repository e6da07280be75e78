#include <build_tool_core/sources/BinaryNaming.h>

#include <build_tool_core/BinaryNames.h>

namespace build
{

QString BinaryNaming::library_name(const QString &base) const
{
	return binary_library_file(system, non_debug, precision == Precision::Float, base);
}

QString BinaryNaming::executable_name(const QString &base) const
{
	return binary_executable_file(system, non_debug, precision == Precision::Float, base);
}

} // namespace build

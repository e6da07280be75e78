#include <build_tool_core/BinaryNames.h>

#include <build_tool_core/DirPath.h>

namespace build
{

namespace
{

// The part every engine binary name shares: "_double" for double precision, "_x64", "d" for debug.
QString binary_stem(bool release, bool single, const QString &base)
{
	QString stem = base;
	if (!single)
		stem += QLatin1String("_double");
	stem += QLatin1String("_x64");
	if (!release)
		stem += QLatin1Char('d');
	return stem;
}

} // namespace

QString sdk_bin_dir_literal()
{
	return QStringLiteral("bin/");
}

QString exe_suffix(System system)
{
	return system == System::Windows ? QStringLiteral(".exe") : QString();
}

QString dll_suffix(System system)
{
	switch (system)
	{
	case System::Windows: return QStringLiteral(".dll");
	case System::Linux: return QStringLiteral(".so");
	}
	return QString();
}

QString lib_prefix(System system)
{
	return system == System::Linux ? QStringLiteral("lib") : QString();
}

QString binary_executable_name(System system, bool release, bool single, const QString &base)
{
	if (base.isEmpty())
		return QString();
	return binary_stem(release, single, base) + exe_suffix(system);
}

QString binary_executable_file(System system, bool release, bool single, const QString &base)
{
	return binary_executable_name(system, release, single, base);
}

QString binary_library_name(System system, bool release, bool single, const QString &base)
{
	if (base.isEmpty())
		return QString();
	return lib_prefix(system) + binary_stem(release, single, base) + dll_suffix(system);
}

QString binary_library_file(System system, bool release, bool single, const QString &base)
{
	return binary_library_name(system, release, single, base);
}

QString sdk_bin_path(const QString &sdk_path)
{
	if (sdk_path.isEmpty())
		return QString();
	return to_dir_path(sdk_path) + sdk_bin_dir_literal();
}

QString sdk_development_bin_path(const QString &sdk_path)
{
	if (sdk_path.isEmpty())
		return QString();
	return sdk_bin_path(sdk_path) + QStringLiteral("development/");
}

QString installed_player_file()
{
	return QStringLiteral(ORVANTA_INSTALLED_PLAYER);
}

} // namespace build

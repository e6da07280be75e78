#include <zedaraveri/core/PluginNames.h>

namespace core
{

PluginSystem hostPluginSystem()
{
#ifdef _WIN32
	return PluginSystem::Windows;
#else
	return PluginSystem::Linux;
#endif
}

QString pluginSuffix(PluginKind kind, PluginSystem system)
{
	QString suffix = kind == PluginKind::Editor ? QStringLiteral("_editorplugin") : QStringLiteral("_plugin");
	suffix += QLatin1String("_double");
	suffix += QLatin1String("_x64");
	suffix += system == PluginSystem::Windows ? QLatin1String(".dll") : QLatin1String(".so");
	return suffix;
}

QString getPluginEditorSuffix()
{
	static const QString suffix = pluginSuffix(PluginKind::Editor, hostPluginSystem());
	return suffix;
}

} // namespace core

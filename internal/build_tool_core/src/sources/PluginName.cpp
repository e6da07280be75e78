#include <build_tool_core/sources/PluginName.h>

namespace build
{

QString plugin_short_name(const QString &base_name)
{
	QString name = base_name;
	if (name.startsWith(QLatin1String("Orvanta")))
		name.remove(0, 7);
	if (name.endsWith(QLatin1String("_plugin")))
		name.chop(7);
	return name;
}

} // namespace build

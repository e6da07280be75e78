#include <packages/addon/Manager.h>

#include <zedaraveri/core/PluginNames.h>

namespace pkg::addon
{

namespace
{

Orvanta::String host_suffix(core::PluginKind kind)
{
	return Orvanta::String(core::pluginSuffix(kind, core::hostPluginSystem()).toUtf8().toStdString());
}

} // namespace

const Orvanta::String &editor_plugin_suffix()
{
	static const Orvanta::String suffix = host_suffix(core::PluginKind::Editor);
	return suffix;
}

const Orvanta::String &plugin_suffix()
{
	static const Orvanta::String suffix = host_suffix(core::PluginKind::Engine);
	return suffix;
}

} // namespace pkg::addon

namespace addon
{

namespace
{

bool ends_with(const Orvanta::String &path, const Orvanta::String &suffix)
{
	return !suffix.empty() && suffix.size() <= path.size() && path.endsWith(suffix.get());
}

} // namespace

bool is_editor_plugin_file(const Orvanta::String &path)
{
	return ends_with(path, pkg::addon::editor_plugin_suffix());
}

bool is_engine_plugin_file(const Orvanta::String &path)
{
	return ends_with(path, pkg::addon::plugin_suffix());
}

} // namespace addon

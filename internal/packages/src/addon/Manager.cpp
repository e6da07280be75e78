#include <packages/addon/Manager.h>

// STUB: the add-on manager lands with its own change.
namespace pkg::addon
{

const Orvanta::String &editor_plugin_suffix()
{
	static const Orvanta::String suffix("_editorplugin_double_x64.so");
	return suffix;
}

const Orvanta::String &plugin_suffix()
{
	static const Orvanta::String suffix("_plugin_double_x64.so");
	return suffix;
}

} // namespace pkg::addon

namespace addon
{

bool is_editor_plugin_file(const Orvanta::String &)
{
	return false;
}

bool is_engine_plugin_file(const Orvanta::String &)
{
	return false;
}

Manager::Manager(const char *project_root, as::AssetManager *asset_manager)
	: project_root_(project_root)
	, asset_manager_(asset_manager)
{
}

Orvanta::Vector<pkg::addon::Meta> Manager::scan()
{
	return {};
}

bool Manager::load_meta(const char *, pkg::addon::Meta &)
{
	return false;
}

bool Manager::has_read_only_asset(const char *)
{
	return false;
}

int32_t Manager::remove(const char *)
{
	return 0;
}

bool Manager::remove_meta(const char *)
{
	return false;
}

bool Manager::unload_plugins(const char *)
{
	return false;
}

} // namespace addon

#pragma once

#include <packages/addon/Meta.h>

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

namespace as
{
class AssetManager;
}

namespace pkg::addon
{
// The endings of plug-in library names of this system (built once).
const Orvanta::String &editor_plugin_suffix();
const Orvanta::String &plugin_suffix();
} // namespace pkg::addon

namespace addon
{

bool is_editor_plugin_file(const Orvanta::String &path);
bool is_engine_plugin_file(const Orvanta::String &path);

// Reads the project's add-on meta files on every request and deletes or unlinks add-ons. Problems
// go to the engine log ("addon::Manager: ...").
class Manager
{
public:
	Manager(const char *project_root, as::AssetManager *asset_manager);

	// Every add-on whose meta file loads, in the order of the folder listing.
	Orvanta::Vector<pkg::addon::Meta> scan();
	bool load_meta(const char *path, pkg::addon::Meta &meta);
	// Whether a present asset of the add-on cannot be written.
	bool has_read_only_asset(const char *store_id);
	// 0 failed, 1 partly done, 2 done.
	int32_t remove(const char *store_id);
	// Deletes only the meta file (unlink); true when it was deleted.
	bool remove_meta(const char *store_id);
	bool unload_plugins(const char *path);

private:
	Orvanta::String project_root_;
	as::AssetManager *asset_manager_;
};

} // namespace addon

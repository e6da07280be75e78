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

class ProjectBounds;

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
	// Reads one meta file and matches its entries against the project (flags), keeping the file's
	// path in meta.file_path. An entry whose file lies outside the project is never Present.
	bool load_meta(const char *path, pkg::addon::Meta &meta);
	// The operations below act on the first listed add-on with that store_id and on the meta file
	// it was read from.
	// Whether a present asset of the add-on cannot be written.
	bool has_read_only_asset(const char *store_id);
	// What remove would delete now, as the project-relative paths a question shows: the present
	// assets and files that no other add-on lists and that lie inside the project's own folders.
	Orvanta::Vector<Orvanta::String> removal_list(const char *store_id);
	// Deletes what no other add-on lists, only inside the project's own folders and, with listed,
	// only what removal_list gave: 0 failed, 1 partly done, 2 done.
	int32_t remove(const char *store_id, const Orvanta::Vector<Orvanta::String> *listed = nullptr);
	// Deletes only the meta file (unlink); true when it was deleted.
	bool remove_meta(const char *store_id);
	// Unloads the loaded plug-in of that library file (engine or editor, by its suffix).
	bool unload_plugins(const char *path);

private:
	struct Removal;

	Removal plan_removal(const Orvanta::Vector<pkg::addon::Meta> &addons, const pkg::addon::Meta &addon,
		const ProjectBounds &bounds) const;
	// Whether every file removeSync would delete for the asset (file, sidecar, made runtimes) lies
	// inside the project's own folders now.
	bool may_remove_asset(const ProjectBounds &bounds, const Orvanta::OGUID &guid) const;
	static const pkg::addon::Meta *find(const Orvanta::Vector<pkg::addon::Meta> &addons, const char *store_id);
	void match_file(const ProjectBounds &bounds, pkg::addon::Meta::Entry &entry) const;
	void match_asset(pkg::addon::Meta::Entry &entry) const;
	bool delete_meta_file(const pkg::addon::Meta &meta) const;
	bool unload_engine_plugin(const char *path) const;
	bool unload_editor_plugin(const char *path) const;

	Orvanta::String project_root_;
	as::AssetManager *asset_manager_;
};

} // namespace addon

#include "FileHierarchy.h"

#include <packages/addon/Items.h>

#include <zedaraveri/core/TreeModel.h>

#include <Orvanta/HashMap.h>
#include <Orvanta/String.h>

namespace pkg::addon
{

namespace
{

// The folder key of a path, keeping its trailing "/": "data/meshes/box.mesh" and "data/meshes/" both
// give "data/meshes/" and "data/", a top-level name gives "". dirname also cuts at a backslash, so both
// separators are trimmed: a key must always shrink, or the folder walk would never reach the root.
Orvanta::String folder_key(const Orvanta::String &path)
{
	return Orvanta::String::dirname(Orvanta::String::trimLast(path, "/\\"));
}

class FolderTable
{
public:
	FolderTable(core::TreeItem *root, IconProvier *icons)
		: icons_(icons)
	{
		folders_.append(Orvanta::String(), root);
		folders_.append(Orvanta::String("/"), root);
	}

	core::TreeItem *folder(const Orvanta::String &key)
	{
		auto it = folders_.find(key);
		if (it != folders_.end())
			return it->second;
		core::TreeItem *parent = folder(folder_key(key));
		auto *dir = new TreeDir(key, icons_);
		parent->pushBack(dir);
		folders_.append(key, dir);
		return dir;
	}

private:
	IconProvier *icons_;
	Orvanta::HashMap<Orvanta::String, core::TreeItem *> folders_;
};

} // namespace

bool is_shown(const Meta::Entry &entry)
{
	const uint32_t shown = EntryFlag::Loaded | EntryFlag::Present;
	return (entry.flags & shown) == shown;
}

void build_file_hierarchy(core::TreeModel &model, const Meta &meta, IconProvier *icons)
{
	model.clear();
	FolderTable folders(model.root(), icons);
	// Every folder first, so that a folder's subfolders come before its files.
	for (const Meta::Entry &entry : meta.entries)
		if (is_shown(entry))
			folders.folder(folder_key(entry.path));
	for (const Meta::Entry &entry : meta.entries)
		if (is_shown(entry))
			folders.folder(folder_key(entry.path))->pushBack(new TreeItem(entry, icons));
}

int64_t shown_size(const Meta &meta)
{
	int64_t total = 0;
	for (const Meta::Entry &entry : meta.entries)
		if (is_shown(entry))
			total += entry.size;
	return total;
}

} // namespace pkg::addon

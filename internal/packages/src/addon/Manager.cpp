#include <packages/addon/Manager.h>

#include "ProjectBounds.h"

#include <zedaraveri/as/AssetManager.h>

#include <Orvanta/Dir.h>
#include <Orvanta/Log.h>

namespace addon
{

using pkg::addon::Meta;

Manager::Manager(const char *project_root, as::AssetManager *asset_manager)
	: project_root_(project_root)
	, asset_manager_(asset_manager)
{
}

Orvanta::Vector<Meta> Manager::scan()
{
	Orvanta::Vector<Meta> addons;
	Orvanta::Dir dir;
	if (!dir.open(Orvanta::String::joinPaths(project_root_, ".opackages_meta").get()))
		return addons;
	for (int i = 0; i < dir.getNumFiles(); ++i)
	{
		Meta meta;
		if (load_meta(dir.getFileName(i), meta))
			addons.append(std::move(meta));
	}
	dir.close();
	return addons;
}

bool Manager::load_meta(const char *path, Meta &meta)
{
	pkg::addon::ErrorInfo error;
	if (!pkg::addon::read_meta_file(error, QString::fromUtf8(path), meta))
	{
		if (error.code == 4)
		{
			Orvanta::Log::warning("addon::Manager: can't load opackage meta file %s.\n", path);
			return false;
		}
		Orvanta::Log::warning("addon::Manager: can't read opackage meta file %s.\n", path);
		Orvanta::Log::warning("addon::Manager: %s.\n", error.message.get());
		return false;
	}
	meta.file_path = path;

	const ProjectBounds bounds(project_root_, asset_manager_);
	for (Meta::Entry &entry : meta.entries)
	{
		if (entry.guid.isEmpty())
			match_file(bounds, entry);
		else
			match_asset(entry);
		if (entry.path.startsWith("/"))
			entry.path = Orvanta::String(entry.path.str().substr(1));
		entry.flags |= pkg::addon::Loaded;
	}
	return true;
}

void Manager::match_file(const ProjectBounds &bounds, Meta::Entry &entry) const
{
	if (is_engine_plugin_file(entry.path) || is_editor_plugin_file(entry.path))
		entry.flags |= pkg::addon::Plugin;
	// A path that climbs out, or resolves out through a link, is not this project's file.
	if (!ProjectBounds::is_acceptable_entry_path(entry.path))
		return;
	const Orvanta::String full = Orvanta::String::joinPaths(project_root_, entry.path);
	if (Orvanta::Dir::isFile(full.get()) && !bounds.resolve_inside(to_qstring(full)).isEmpty())
		entry.flags |= pkg::addon::Present;
}

void Manager::match_asset(Meta::Entry &entry) const
{
	if (!asset_manager_)
		return;
	QString file = asset_manager_->filePath(entry.guid);
	if (file.isEmpty())
	{
		const as::Asset asset = asset_manager_->assetByRuntimeGUID(entry.guid);
		if (!(asset == as::Asset::null) && !asset.guid().isEmpty())
		{
			entry.guid = asset.guid();
			file = asset_manager_->filePath(entry.guid);
		}
	}
	if (file.isEmpty())
		return;
	// The record must name the asset where it is: a stale or crafted record reusing a GUID must not
	// make the user's own asset part of the add-on.
	const std::string &own = entry.path.str();
	const std::string listed = own.compare(0, 1, "/") == 0 ? own.substr(1) : own;
	if (Orvanta::String::relname(project_root_, to_string(file)).str() == listed)
		entry.flags |= pkg::addon::Present;
}

const Meta *Manager::find(const Orvanta::Vector<Meta> &addons, const char *store_id)
{
	const Orvanta::String id(store_id);
	for (const Meta &meta : addons)
		if (meta.store_id == id)
			return &meta;
	return nullptr;
}

bool Manager::has_read_only_asset(const char *store_id)
{
	const Orvanta::Vector<Meta> addons = scan();
	const Meta *meta = find(addons, store_id);
	if (!meta || !asset_manager_)
		return false;
	for (const Meta::Entry &entry : meta->entries)
		if ((entry.flags & pkg::addon::Present) && !entry.guid.isEmpty() && !asset_manager_->isWritable(entry.guid))
			return true;
	return false;
}

bool Manager::remove_meta(const char *store_id)
{
	const Orvanta::Vector<Meta> addons = scan();
	const Meta *meta = find(addons, store_id);
	if (!meta)
	{
		Orvanta::Log::error("addon::Manager: can't find addon %s.\n", store_id);
		return false;
	}
	return delete_meta_file(*meta);
}

bool Manager::delete_meta_file(const Meta &meta) const
{
	const ProjectBounds bounds(project_root_, asset_manager_);
	const QString resolved = bounds.resolve_inside(to_qstring(meta.file_path));
	if (resolved.isEmpty())
		Orvanta::Log::warning("addon::Manager: can't remove file %s.\n", meta.file_path.get());
	if (resolved.isEmpty() || !Orvanta::Dir::remove(resolved.toUtf8().constData()))
	{
		Orvanta::Log::error("addon::Manager: can't remove opackage meta file %s.\n", meta.file_path.get());
		return false;
	}
	return true;
}

} // namespace addon

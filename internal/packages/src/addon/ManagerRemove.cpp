#include <packages/addon/Manager.h>

#include "ProjectBounds.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetPaths.h>

#include <Orvanta/Dir.h>
#include <Orvanta/HashSet.h>
#include <Orvanta/Log.h>

#include <QDir>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace addon
{

using pkg::addon::Meta;

namespace
{

bool is_present(const Meta::Entry &entry)
{
	return (entry.flags & pkg::addon::Present) != 0;
}

// A record that lies outside the project (its folder links out) could not be removed after its
// files: it is not this project's to act on.
bool is_own_record(const ProjectBounds &bounds, const Meta &addon)
{
	return !bounds.resolve_inside(to_qstring(addon.file_path)).isEmpty();
}

// Keys in the order the add-on lists them, each with how many add-ons list it.
template <class Key>
class UseCounts
{
public:
	void add_own(const Key &key)
	{
		if (counts_.emplace(key, 1).second)
			order_.push_back(key);
	}
	void add_other(const Key &key)
	{
		auto it = counts_.find(key);
		if (it != counts_.end())
			++it->second;
	}
	const std::vector<Key> &keys() const { return order_; }
	int count(const Key &key) const { return counts_.at(key); }

private:
	std::unordered_map<Key, int> counts_;
	std::vector<Key> order_;
};

} // namespace

struct Manager::Removal
{
	struct Asset
	{
		Orvanta::OGUID guid;
		int uses;
		Orvanta::String shown;
	};
	struct File
	{
		Orvanta::String full;
		int uses;
		Orvanta::String shown;
	};
	std::vector<Asset> assets;
	std::vector<File> files;
};

Manager::Removal Manager::plan_removal(
	const Orvanta::Vector<Meta> &addons, const Meta &addon, const ProjectBounds &bounds) const
{
	// Files are counted under their resolved place, so "a/x", "/a/x" and "a/./x" are one file.
	const auto file_key = [&](const Meta::Entry &entry) {
		return bounds.resolve_inside(to_qstring(Orvanta::String::joinPaths(project_root_, entry.path))).toStdString();
	};

	UseCounts<std::string> files;
	UseCounts<Orvanta::OGUID> assets;
	std::unordered_map<std::string, Orvanta::String> file_paths;
	for (const Meta::Entry &entry : addon.entries)
	{
		if (!is_present(entry))
			continue;
		if (!entry.guid.isEmpty())
		{
			assets.add_own(entry.guid);
			continue;
		}
		const std::string key = file_key(entry);
		if (key.empty())
			continue;
		files.add_own(key);
		file_paths.emplace(key, entry.path);
	}
	// Every other meta file counts, a second one with the same store_id too: it still lists them.
	for (const Meta &other : addons)
	{
		if (&other == &addon)
			continue;
		for (const Meta::Entry &entry : other.entries)
		{
			if (!is_present(entry))
				continue;
			if (!entry.guid.isEmpty())
				assets.add_other(entry.guid);
			else
				files.add_other(file_key(entry));
		}
	}

	Removal removal;
	for (const Orvanta::OGUID &guid : assets.keys())
	{
		const QString file = asset_manager_ ? asset_manager_->filePath(guid) : QString();
		removal.assets.push_back(
			{guid, assets.count(guid), Orvanta::String::relname(project_root_, to_string(file))});
	}
	for (const std::string &key : files.keys())
	{
		const Orvanta::String &path = file_paths.at(key);
		removal.files.push_back({Orvanta::String::joinPaths(project_root_, path), files.count(key),
			to_string(QDir::cleanPath(to_qstring(path)))});
	}
	return removal;
}

bool Manager::may_remove_asset(const ProjectBounds &bounds, const Orvanta::OGUID &guid) const
{
	const as::Asset asset = asset_manager_->asset(guid);
	if (asset.isNull())
		return false;
	QStringList paths{asset.path(), as::addAExt(asset.path())};
	for (const as::Runtime &runtime : asset.runtimes())
		if (runtime.isGenerated())
			paths << runtime.path() << as::addAExt(runtime.path());
	for (const QString &path : paths)
		if (!bounds.may_delete(path))
			return false;
	return true;
}

Orvanta::Vector<Orvanta::String> Manager::removal_list(const char *store_id)
{
	Orvanta::Vector<Orvanta::String> listed;
	const Orvanta::Vector<Meta> addons = scan();
	const Meta *addon = find(addons, store_id);
	if (!addon)
		return listed;
	const ProjectBounds bounds(project_root_, asset_manager_);
	if (!is_own_record(bounds, *addon))
		return listed;
	const Removal removal = plan_removal(addons, *addon, bounds);
	for (const Removal::Asset &asset : removal.assets)
		if (asset.uses == 1 && asset_manager_ && may_remove_asset(bounds, asset.guid))
			listed.append(asset.shown);
	for (const Removal::File &file : removal.files)
		if (file.uses == 1 && !bounds.resolve_inside(to_qstring(file.full)).isEmpty())
			listed.append(file.shown);
	return listed;
}

int32_t Manager::remove(const char *store_id, const Orvanta::Vector<Orvanta::String> *listed)
{
	const Orvanta::Vector<Meta> addons = scan();
	const Meta *addon = find(addons, store_id);
	if (!addon)
	{
		Orvanta::Log::error("addon::Manager: can't find addon %s.\n", store_id);
		return 0;
	}
	const ProjectBounds bounds(project_root_, asset_manager_);
	if (!is_own_record(bounds, *addon))
	{
		Orvanta::Log::error("addon::Manager: can't remove opackage meta file %s.\n", addon->file_path.get());
		return 0;
	}
	const Removal removal = plan_removal(addons, *addon, bounds);
	// What the user was not shown stays, whatever changed on disk while the question was open.
	const auto confirmed = [listed](const Orvanta::String &shown) { return !listed || listed->contains(shown); };

	int32_t result = 2;
	Orvanta::HashSet<Orvanta::String> dirs;
	for (const Removal::Asset &asset : removal.assets)
	{
		const QString file = asset_manager_ ? asset_manager_->filePath(asset.guid) : QString();
		const QByteArray shown = file.toUtf8();
		if (asset.uses != 1)
		{
			Orvanta::Log::warning(
				"addon::Manager: can't remove asset %s. The asset is used by another add-on.\n", shown.constData());
			result = 1;
		}
		// Judged right before the deletion: the asset manager deletes through the path as spelt.
		else if (!asset_manager_ || !confirmed(asset.shown) || !may_remove_asset(bounds, asset.guid) ||
			!asset_manager_->removeSync(asset.guid))
		{
			Orvanta::Log::warning("addon::Manager: can't remove asset %s.\n", shown.constData());
			result = 1;
		}
		else
			dirs.append(Orvanta::String::dirname(to_string(file)));
	}

	for (const Removal::File &file : removal.files)
	{
		const Orvanta::String &full = file.full;
		if (file.uses != 1)
		{
			Orvanta::Log::warning(
				"addon::Manager: can't remove file %s. The file is used by another add-on.\n", full.get());
			result = 1;
			continue;
		}
		if (!confirmed(file.shown))
		{
			Orvanta::Log::warning("addon::Manager: can't remove file %s.\n", full.get());
			result = 1;
			continue;
		}
		if ((is_engine_plugin_file(full) || is_editor_plugin_file(full)) && !unload_plugins(full.get()))
			result = 1;
		// Resolved again right before the deletion: the folders may have changed since the scan.
		const QString resolved = bounds.resolve_inside(to_qstring(full));
		if (resolved.isEmpty() || !Orvanta::Dir::remove(resolved.toUtf8().constData()))
		{
			Orvanta::Log::warning("addon::Manager: can't remove file %s.\n", full.get());
			result = 1;
		}
		else
			dirs.append(Orvanta::String::dirname(to_string(resolved)));
	}

	std::vector<Orvanta::String> emptied(dirs.begin(), dirs.end());
	std::stable_sort(emptied.begin(), emptied.end(),
		[](const Orvanta::String &a, const Orvanta::String &b) { return a.size() > b.size(); });
	for (const Orvanta::String &dir : emptied)
		if (bounds.may_prune(to_qstring(dir)))
			Orvanta::Dir::rmdir(dir.get());

	if (!delete_meta_file(*addon))
		result = 0;
	return result;
}

} // namespace addon

#include <packages/addon/Manager.h>

#include "ProjectBounds.h"

#include <zedaraveri/as/AssetManager.h>

#include <Orvanta/Dir.h>
#include <Orvanta/HashSet.h>
#include <Orvanta/Log.h>

#include <QString>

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

int32_t Manager::remove(const char *store_id)
{
	const Orvanta::Vector<Meta> addons = scan();
	const Meta *addon = find(addons, store_id);
	if (!addon)
	{
		Orvanta::Log::error("addon::Manager: can't find addon %s.\n", store_id);
		return 0;
	}
	const ProjectBounds bounds(project_root_, asset_manager_);
	// Files are counted under their resolved place, so "a/x", "/a/x" and "a/./x" are one file.
	const auto file_key = [&](const Meta::Entry &entry) {
		return bounds.resolve_inside(to_qstring(Orvanta::String::joinPaths(project_root_, entry.path))).toStdString();
	};

	UseCounts<std::string> files;
	UseCounts<Orvanta::OGUID> assets;
	std::unordered_map<std::string, Orvanta::String> file_paths;
	for (const Meta::Entry &entry : addon->entries)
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
		file_paths.emplace(key, Orvanta::String::joinPaths(project_root_, entry.path));
	}
	// Every other meta file counts, a second one with the same store_id too: it still lists them.
	for (const Meta &other : addons)
	{
		if (&other == addon)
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

	int32_t result = 2;
	Orvanta::HashSet<Orvanta::String> dirs;
	for (const Orvanta::OGUID &guid : assets.keys())
	{
		const QString file = asset_manager_ ? asset_manager_->filePath(guid) : QString();
		const QByteArray shown = file.toUtf8();
		if (assets.count(guid) != 1)
		{
			Orvanta::Log::warning(
				"addon::Manager: can't remove asset %s. The asset is used by another add-on.\n", shown.constData());
			result = 1;
		}
		else if (!asset_manager_ || !asset_manager_->removeSync(guid))
		{
			Orvanta::Log::warning("addon::Manager: can't remove asset %s.\n", shown.constData());
			result = 1;
		}
		else
			dirs.append(Orvanta::String::dirname(to_string(file)));
	}

	for (const std::string &key : files.keys())
	{
		const Orvanta::String &full = file_paths.at(key);
		if (files.count(key) != 1)
		{
			Orvanta::Log::warning(
				"addon::Manager: can't remove file %s. The file is used by another add-on.\n", full.get());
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

#include <packages/DepGraph.h>

#include "OrvantaText.h"

#include <packages/UserSelection.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/fs/Paths.h>

#include <Orvanta/Dir.h>

#include <QString>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace pkg
{

DepGraph::DepGraph(UserSelection *selection, as::AssetManager *asset_manager, QObject *parent)
	: QObject(parent)
	, selection_(selection)
	, asset_manager_(asset_manager)
{
	connect(selection_, &UserSelection::onAssetsAdded, this, &DepGraph::assets_added);
	connect(selection_, &UserSelection::onPathsAdded, this, &DepGraph::paths_added);
	connect(selection_, &UserSelection::onAdded, this, &DepGraph::added);
	connect(selection_, &UserSelection::assetsRemoved, this, &DepGraph::removed);
	connect(selection_, &UserSelection::pathsRemoved, this, &DepGraph::removed);
	connect(selection_, &UserSelection::cleared, this, &DepGraph::reset);
}

void DepGraph::set_source(const Orvanta::Vector<deps::FileDependencies> *source)
{
	source_ = source;
	clear();
	build();
	rebuild();
}

bool DepGraph::lookup_guid(const Orvanta::OGUID &guid) const
{
	return roots_.contains(guid) || dependencies_.contains(guid);
}

bool DepGraph::lookup_path(const Orvanta::String &path) const
{
	return files_.contains(path);
}

namespace
{

// The first index of the last `count` entries of a list of `size`; a count beyond the list takes it all.
int tail_start(int size, int count)
{
	return std::max(0, size - std::max(0, count));
}

} // namespace

void DepGraph::assets_added(int count)
{
	added(count, 0);
}

void DepGraph::paths_added(int count)
{
	added(0, count);
}

void DepGraph::added(int assets_count, int paths_count)
{
	const Orvanta::Vector<Orvanta::OGUID> &assets = selection_->assets();
	for (int i = tail_start(assets.size(), assets_count); i < assets.size(); ++i)
		add_root(assets[i]);
	const Orvanta::Vector<Orvanta::String> &paths = selection_->paths();
	const QByteArray data_path = fs::getDataPath().toUtf8();
	for (int i = tail_start(paths.size(), paths_count); i < paths.size(); ++i)
		add_path(paths[i], data_path);
	rebuild();
}

void DepGraph::removed()
{
	clear();
	rebuild();
}

void DepGraph::reset()
{
	dependencies_.clear();
	roots_.clear();
	root_order_.clear();
	files_.clear();
	visited_.clear();
	visited_.resize(source_ ? source_->size() : 0);
	emit onReseted();
}

void DepGraph::add_root(const Orvanta::OGUID &guid)
{
	// No asset has the empty id (an unreadable one in a preset reads as it): it has no row to become.
	if (guid.isEmpty())
		return;
	roots_.append(guid);
	dependencies_.remove(guid);
	root_order_.append(guid);
}

void DepGraph::add_path(const Orvanta::String &path, const QByteArray &data_path)
{
	if (Orvanta::Dir::isFile(path.get()))
		add_file(path, data_path);
	else
		add_directory(path, data_path);
}

void DepGraph::add_file(const Orvanta::String &path, const QByteArray &data_path)
{
	// Sidecars inside the data folder travel with their assets; one outside it is a file like any other.
	if (!data_path.isEmpty() && path.startsWith(data_path.constData()) && path.endsWith(".meta"))
		return;
	const as::Asset asset = asset_manager_->asset(to_qstring(path));
	if (asset.isNull())
		files_.append(path);
	else
		add_root(asset.guid());
}

void DepGraph::add_directory(const Orvanta::String &path, const QByteArray &data_path)
{
	// Folders are told apart by their real path, so a symbolic link back up the tree is entered once.
	Orvanta::HashSet<Orvanta::String> entered;
	Orvanta::Vector<Orvanta::String> queue;
	queue.append(path);
	for (int next = 0; next < queue.size(); ++next)
	{
		std::error_code error;
		const std::filesystem::path real = std::filesystem::canonical(queue[next].str(), error);
		if (error || !entered.append(Orvanta::String(real.string())))
			continue;
		Orvanta::Dir dir;
		if (!dir.open(queue[next].get()))
			continue;
		for (int i = 0; i < dir.getNumFiles(); ++i)
			add_file(Orvanta::String(dir.getFileName(i)), data_path);
		for (int i = 0; i < dir.getNumDirs(); ++i)
			queue.append(Orvanta::String(dir.getDirName(i)));
		dir.close();
	}
}

void DepGraph::clear()
{
	dependencies_.clear();
	root_order_.clear();
	for (const Orvanta::OGUID &guid : roots_)
		root_order_.append(guid);
	visited_.clear();
	visited_.resize(source_ ? source_->size() : 0);
}

void DepGraph::build()
{
	const int count = source_ ? source_->size() : 0;
	edges_.clear();
	edges_.resize(count);
	index_.clear();
	index_.reserve(count * 2);
	for (int i = 0; i < count; ++i)
	{
		const deps::FileDependencies &record = (*source_)[i];
		// An empty key would tie every record without a parent or asset to this one.
		if (!record.guid.isEmpty())
			index_[record.guid] = i;
		if (record.file_guid != record.guid && !record.file_guid.isEmpty())
			index_[record.file_guid] = i;
	}
	for (int i = 0; i < count; ++i)
	{
		const deps::FileDependencies &record = (*source_)[i];
		Orvanta::Vector<int> &targets = edges_[i];
		targets.reserve(record.direct_uses.size() + record.references.size() + record.more_references.size() + 2);
		const auto follow = [&](const Orvanta::OGUID &guid) {
			const auto found = index_.find(guid);
			if (found != index_.end() && found->second != i)
				targets.append(found->second);
		};
		for (const Orvanta::OGUID &guid : record.direct_uses)
			follow(guid);
		for (const Orvanta::OGUID &guid : record.references)
			follow(guid);
		for (const Orvanta::OGUID &guid : record.more_references)
			follow(guid);
		follow(record.asset_guid);
		follow(record.linked_guid);
	}
}

void DepGraph::rebuild()
{
	Orvanta::Vector<int> queue;
	for (const Orvanta::OGUID &guid : root_order_)
	{
		const auto found = index_.find(guid);
		if (found == index_.end() || visited_[found->second])
			continue;
		visited_[found->second] = 1;
		queue.append(found->second);
	}
	for (int next = 0; next < queue.size(); ++next)
	{
		const int i = queue[next];
		for (const int j : edges_[i])
		{
			if (visited_[j])
				continue;
			visited_[j] = 1;
			queue.append(j);
		}
		const Orvanta::OGUID &asset = (*source_)[i].asset_guid;
		if (!asset.isEmpty() && !roots_.contains(asset))
			dependencies_.append(asset);
	}
	emit onChanged();
}

} // namespace pkg

#include <zedaraveri/deps/DependenciesWalker.h>

#include "RecordBuilder.h"

#include <zedaraveri/as/AssetRecords.h>
#include <zedaraveri/deps/FileScanner.h>
#include <zedaraveri/deps/GuidResolver.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/HashSet.h>
#include <Orvanta/Log.h>

namespace deps
{

struct DependenciesWalker::Item
{
	enum Kind
	{
		ASSET_FILE,
		RUNTIME_FILE,
		TEXT_FILE,
		// A plain file not declared text: recorded, never read.
		OTHER_FILE,
	};

	Kind kind = ASSET_FILE;
	QString path;
	Orvanta::OGUID asset;
	// The runtime's GUID; a text file's record GUID.
	Orvanta::OGUID guid;
	Orvanta::Vector<Orvanta::OGUID> generated;
	QString relativePath;
};

DependenciesWalker::DependenciesWalker() = default;

DependenciesWalker::DependenciesWalker(ProjectSnapshot project, std::shared_ptr<const FileScanCache> cache)
	: project_(std::move(project)), cache_(std::move(cache))
{
}

// A copy walks the same project with the same cache; the last run's results stay with the original.
DependenciesWalker::DependenciesWalker(const DependenciesWalker &other)
	: project_(other.project_), cache_(other.cache_)
{
}

DependenciesWalker &DependenciesWalker::operator=(const DependenciesWalker &other)
{
	if (this != &other)
	{
		project_ = other.project_;
		cache_ = other.cache_;
		scans_.reset();
		interrupted_ = false;
	}
	return *this;
}

DependenciesWalker::~DependenciesWalker() = default;

std::unique_ptr<DependenciesWalker> DependenciesWalker::clone() const
{
	return std::make_unique<DependenciesWalker>(*this);
}

Orvanta::OGUID DependenciesWalker::plainFileGuid(const QString &relativePath)
{
	return Orvanta::FileSystem::getPlainFileGUID(relativePath.toUtf8().constData());
}

Orvanta::Vector<DependenciesWalker::Item> DependenciesWalker::assetItems(const as::Asset &asset) const
{
	Orvanta::Vector<Item> items;
	Item file;
	file.kind = Item::ASSET_FILE;
	file.path = asset.path();
	file.asset = asset.guid();
	file.guid = asset.guid();
	for (const as::Runtime &runtime : asset.runtimes())
		if (runtime.isGenerated())
			file.generated.append(runtime.guid());
	items.append(file);
	for (const as::Runtime &runtime : asset.runtimes())
	{
		if (!runtime.isGenerated())
			continue;
		Item item;
		item.kind = Item::RUNTIME_FILE;
		item.path = runtime.path();
		item.asset = asset.guid();
		item.guid = runtime.guid();
		items.append(item);
	}
	return items;
}

Orvanta::Vector<FileDependencies> DependenciesWalker::runAllAssets(const Progress &progress)
{
	Orvanta::Vector<Item> items;
	items.reserve(project_.assets.size() * 2 + project_.textFiles.size() + project_.otherFiles.size());
	for (const as::Asset &asset : project_.assets)
		items.append(assetItems(asset));
	const auto addPlainFiles = [&](const Orvanta::Vector<as::FileInfo> &files, Item::Kind kind) {
		for (const as::FileInfo &info : files)
		{
			Item item;
			item.kind = kind;
			item.path = info.path;
			item.relativePath = info.path.startsWith(project_.root) ? info.path.mid(project_.root.size()) : info.path;
			item.guid = plainFileGuid(item.relativePath);
			items.append(item);
		}
	};
	addPlainFiles(project_.textFiles, Item::TEXT_FILE);
	addPlainFiles(project_.otherFiles, Item::OTHER_FILE);
	scans_ = std::make_shared<FileScanCache>();
	return run(items, progress);
}

Orvanta::Vector<FileDependencies> DependenciesWalker::runAssets(const Orvanta::Vector<Orvanta::OGUID> &guids,
	const Progress &progress)
{
	Orvanta::HashSet<Orvanta::OGUID> wanted;
	for (const Orvanta::OGUID &guid : guids)
	{
		const Orvanta::OGUID asset = project_.state.hasAsset(guid) ? guid : project_.state.assetGUIDByRuntimeGUID(guid);
		if (!asset.isEmpty())
			wanted.append(asset);
	}
	Orvanta::Vector<Item> items;
	for (const as::Asset &asset : project_.assets)
		if (wanted.contains(asset.guid()))
			items.append(assetItems(asset));
	// Only some files are read: what is cached for the others stays valid.
	scans_ = cache_ ? std::make_shared<FileScanCache>(*cache_) : std::make_shared<FileScanCache>();
	return run(items, progress);
}

bool DependenciesWalker::knowsAnyAsset(const Orvanta::Vector<Orvanta::OGUID> &guids) const
{
	for (const Orvanta::OGUID &guid : guids)
		if (project_.state.hasRuntimeOrFile(guid))
			return true;
	return false;
}

std::shared_ptr<const FileScanCache> DependenciesWalker::takeScans()
{
	std::shared_ptr<const FileScanCache> scans = std::move(scans_);
	scans_.reset();
	return scans;
}

FileDependencies DependenciesWalker::plainFileRecord(const RecordBuilder &builder, const Item &item,
	const FileScan &scan) const
{
	FileDependencies record = builder.textFile(item.guid, item.relativePath, scan);
	// A build roots records by their asset: there a plain file is an asset of its own.
	if (project_.everyPlainFile)
		record.asset_guid = item.guid;
	return record;
}

Orvanta::Vector<FileDependencies> DependenciesWalker::run(const Orvanta::Vector<Item> &items, const Progress &progress)
{
	interrupted_ = false;
	const GuidResolver resolver(project_.state);
	const RecordBuilder builder(resolver);
	const int total = items.size();
	Orvanta::Vector<FileDependencies> records;
	records.reserve(total);

	for (int index = 0; index < total; ++index)
	{
		const Item &item = items[index];
		const auto keepGoing = [&progress, total, index] { return !progress || progress(total, index); };
		if (!keepGoing())
		{
			interrupted_ = true;
			break;
		}

		FileScan scan;
		if (item.kind == Item::OTHER_FILE)
		{
			// Nothing in it counts as a reference: a record with empty sets.
			records.append(plainFileRecord(builder, item, scan));
			continue;
		}
		const as::FileStamp stamp = as::AssetRecords::stamp(item.path);
		const FileScan *cached = nullptr;
		if (cache_ && stamp.isValid())
		{
			const auto it = cache_->constFind(item.path);
			if (it != cache_->constEnd() && it->stamp == stamp && it->error.isEmpty())
				cached = &it.value();
		}
		if (cached)
		{
			scan = *cached;
		}
		else if (!FileScanner::scan(item.path, item.kind == Item::ASSET_FILE && FileScanner::holdsNodes(item.path),
					 keepGoing, &scan))
		{
			interrupted_ = true;
			break;
		}
		if (!scan.error.isEmpty())
			Orvanta::Log::warning("Dependencies: cannot read %s (%s)\n", item.path.toUtf8().constData(),
				scan.error.toUtf8().constData());

		switch (item.kind)
		{
		case Item::ASSET_FILE: records.append(builder.assetFile(item.asset, item.generated, scan)); break;
		case Item::RUNTIME_FILE: records.append(builder.runtimeFile(item.asset, item.guid, scan)); break;
		case Item::TEXT_FILE:
		case Item::OTHER_FILE: records.append(plainFileRecord(builder, item, scan)); break;
		}
		scans_->insert(item.path, std::move(scan));
	}

	if (!interrupted_ && total > 0 && progress && !progress(total, total))
		interrupted_ = true;
	if (interrupted_)
	{
		records.clear();
		scans_.reset();
	}
	return records;
}

} // namespace deps

#include <zedaraveri/deps/DependenciesWalker.h>

#include "RecordBuilder.h"

#include <zedaraveri/as/AssetRecords.h>
#include <zedaraveri/deps/FileScanner.h>
#include <zedaraveri/deps/GuidResolver.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/HashSet.h>
#include <Orvanta/Log.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace deps
{

namespace
{

// The processors this process may run on (a `taskset` narrows them).
int usableProcessors()
{
#ifdef __linux__
	cpu_set_t set;
	CPU_ZERO(&set);
	if (sched_getaffinity(0, sizeof(set), &set) == 0)
		return std::max(1, CPU_COUNT(&set));
#endif
	return std::max(1u, std::thread::hardware_concurrency());
}

// Reads the walk's files ahead of it on helper threads. A file's scan depends on that file alone,
// so the records, still made one by one in order on the walking thread, come out the same; the
// walking thread reads a file itself when no helper has taken it yet. Reading is most of a walk's
// time on a large project, and the files are independent.
class ReadAhead
{
public:
	// Reads file `index` into `scan`; false when keepGoing stopped it.
	using Reader = std::function<bool(int index, const std::function<bool()> &keepGoing, FileScan *scan)>;

	ReadAhead(int total, int helpers, Reader reader)
		: slots_(size_t(total)), total_(total), reader_(std::move(reader))
	{
		for (int i = 0; i < helpers; ++i)
		{
			try
			{
				threads_.emplace_back([this] { help(); });
			}
			catch (const std::system_error &)
			{
				break; // Fewer helpers: the walking thread reads what they leave.
			}
		}
	}

	~ReadAhead()
	{
		stopped_ = true;
		for (std::thread &thread : threads_)
			thread.join();
	}

	// File `index`'s scan: read here with keepGoing when no helper has it, else the helper's, with
	// `waiting` asked every 50 ms while it reads. False when stopped.
	bool take(int index, const std::function<bool()> &keepGoing, const std::function<bool()> &waiting, FileScan *scan)
	{
		Slot &slot = slots_[size_t(index)];
		for (;;)
		{
			int expected = FREE;
			if (slot.state.compare_exchange_strong(expected, TAKEN))
				return reader_(index, keepGoing, scan);
			std::unique_lock<std::mutex> lock(mutex_);
			while (slot.state == TAKEN)
			{
				if (read_.wait_for(lock, std::chrono::milliseconds(50)) != std::cv_status::timeout)
					continue;
				lock.unlock();
				if (!waiting())
					return false;
				lock.lock();
			}
			if (slot.state == READ)
			{
				*scan = std::move(slot.scan);
				return true;
			}
			// Handed back: a large file, read here in blocks between which the walk's cancel is asked.
		}
	}

private:
	enum State
	{
		FREE,
		TAKEN,
		READ,
	};
	struct Slot
	{
		std::atomic<int> state{FREE};
		FileScan scan;
	};

	void help()
	{
		// The scanner asks between the blocks of a large file only: a helper hands such a file back
		// before its first block, so the walking thread reads it and a cancel still stops it inside.
		const std::function<bool()> smallFilesOnly = [] { return false; };
		while (!stopped_)
		{
			const int index = next_++;
			if (index >= total_)
				return;
			Slot &slot = slots_[size_t(index)];
			int expected = FREE;
			if (!slot.state.compare_exchange_strong(expected, TAKEN))
				continue;
			const bool read = reader_(index, smallFilesOnly, &slot.scan);
			{
				std::lock_guard<std::mutex> lock(mutex_);
				if (!read)
					slot.scan = FileScan();
				slot.state = read ? READ : FREE;
			}
			read_.notify_all();
		}
	}

	std::vector<Slot> slots_;
	const int total_;
	const Reader reader_;
	std::atomic<int> next_{0};
	std::atomic<bool> stopped_{false};
	std::mutex mutex_;
	std::condition_variable read_;
	std::vector<std::thread> threads_;
};

} // namespace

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
	// Recorded without being read, until readUnread.
	bool unread = false;
};

DependenciesWalker::DependenciesWalker() = default;

DependenciesWalker::DependenciesWalker(ProjectSnapshot project, std::shared_ptr<const FileScanCache> cache)
	: project_(std::move(project)), cache_(std::move(cache))
{
}

// A copy walks the same project with the same cache; the last run's results stay with the original.
DependenciesWalker::DependenciesWalker(const DependenciesWalker &other)
	: project_(other.project_), cache_(other.cache_), readNow_(other.readNow_)
{
}

DependenciesWalker &DependenciesWalker::operator=(const DependenciesWalker &other)
{
	if (this != &other)
	{
		project_ = other.project_;
		cache_ = other.cache_;
		readNow_ = other.readNow_;
		scans_.reset();
		unread_.clear();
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
	if (readNow_)
	{
		const GuidResolver resolver(project_.state);
		const RecordBuilder builder(resolver);
		for (Item &item : items)
			if (item.kind != Item::OTHER_FILE && !readNow_(record(builder, item, FileScan())))
				item.unread = true;
	}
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
	unread_.clear();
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

FileDependencies DependenciesWalker::record(const RecordBuilder &builder, const Item &item, const FileScan &scan) const
{
	switch (item.kind)
	{
	case Item::ASSET_FILE: return builder.assetFile(item.asset, item.generated, scan);
	case Item::RUNTIME_FILE: return builder.runtimeFile(item.asset, item.guid, scan);
	case Item::TEXT_FILE:
	case Item::OTHER_FILE: break;
	}
	return plainFileRecord(builder, item, scan);
}

bool DependenciesWalker::readFile(const Item &item, const std::function<bool()> &keepGoing, FileScan *scan) const
{
	if (item.kind == Item::OTHER_FILE || item.unread)
		return true;
	const as::FileStamp stamp = as::AssetRecords::stamp(item.path);
	if (cache_ && stamp.isValid())
	{
		const auto it = cache_->constFind(item.path);
		if (it != cache_->constEnd() && it->stamp == stamp && it->error.isEmpty())
		{
			*scan = it.value();
			return true;
		}
	}
	return FileScanner::scan(
		item.path, item.kind == Item::ASSET_FILE && FileScanner::holdsNodes(item.path), keepGoing, scan);
}

bool DependenciesWalker::readUnread(FileDependencies *record, const std::function<bool()> &keepGoing)
{
	if (unread_.find(record->guid) == unread_.end())
		return true;
	Orvanta::Vector<FileDependencies *> one;
	one.append(record);
	return readUnread(one, keepGoing);
}

bool DependenciesWalker::readUnread(const Orvanta::Vector<FileDependencies *> &records,
	const std::function<bool()> &keepGoing)
{
	std::vector<std::pair<FileDependencies *, Item>> pending;
	Orvanta::HashSet<Orvanta::OGUID> taken;
	for (FileDependencies *record : records)
	{
		const auto found = unread_.find(record->guid);
		if (found == unread_.end() || taken.contains(record->guid))
			continue;
		taken.append(record->guid);
		Item item = *found->second;
		item.unread = false;
		pending.emplace_back(record, std::move(item));
	}
	if (pending.empty())
		return true;

	const std::function<bool()> going = keepGoing ? keepGoing : [] { return true; };
	const auto read = [this, &pending](int index, const std::function<bool()> &goingOn, FileScan *scan) {
		return readFile(pending[size_t(index)].second, goingOn, scan);
	};
	const int total = int(pending.size());
	const int helpers = std::min(std::min(usableProcessors(), 8) - 1, total - 1);
	ReadAhead ahead(total, helpers, read);
	const GuidResolver resolver(project_.state);
	const RecordBuilder builder(resolver);
	for (int index = 0; index < total; ++index)
	{
		FileDependencies *record = pending[size_t(index)].first;
		const Item &item = pending[size_t(index)].second;
		FileScan scan;
		if (!ahead.take(index, going, going, &scan))
			return false;
		if (!scan.error.isEmpty())
			Orvanta::Log::warning("Dependencies: cannot read %s (%s)\n", item.path.toUtf8().constData(),
				scan.error.toUtf8().constData());
		*record = this->record(builder, item, scan);
		if (scans_)
			scans_->insert(item.path, std::move(scan));
		unread_.remove(item.guid);
	}
	return true;
}

Orvanta::Vector<FileDependencies> DependenciesWalker::run(const Orvanta::Vector<Item> &items, const Progress &progress)
{
	interrupted_ = false;
	unread_.clear();
	const GuidResolver resolver(project_.state);
	const RecordBuilder builder(resolver);
	const int total = items.size();
	Orvanta::Vector<FileDependencies> records;
	records.reserve(total);

	const auto read = [this, &items](int index, const std::function<bool()> &keepGoing, FileScan *scan) {
		return readFile(items[index], keepGoing, scan);
	};
	const int helpers = total > 1 ? std::min(usableProcessors(), 8) - 1 : 0;
	ReadAhead ahead(total, helpers, read);

	for (int index = 0; index < total; ++index)
	{
		const Item &item = items[index];
		const std::function<bool()> keepGoing = [&progress, total, index] { return !progress || progress(total, index); };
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
		if (item.unread)
		{
			records.append(record(builder, item, scan));
			unread_.append(item.guid, std::make_shared<const Item>(item));
			continue;
		}
		if (!ahead.take(index, keepGoing, keepGoing, &scan))
		{
			interrupted_ = true;
			break;
		}
		if (!scan.error.isEmpty())
			Orvanta::Log::warning("Dependencies: cannot read %s (%s)\n", item.path.toUtf8().constData(),
				scan.error.toUtf8().constData());

		records.append(record(builder, item, scan));
		scans_->insert(item.path, std::move(scan));
	}

	if (!interrupted_ && total > 0 && progress && !progress(total, total))
		interrupted_ = true;
	if (interrupted_)
	{
		records.clear();
		scans_.reset();
		unread_.clear();
	}
	return records;
}

} // namespace deps

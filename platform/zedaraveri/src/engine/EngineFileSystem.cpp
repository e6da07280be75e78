#include <zedaraveri/engine/EngineFileSystem.h>

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetPaths.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>

#include <QVarLengthArray>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine
{

namespace
{

// Most assets have one runtime, the asset file itself: kept in place, no allocation of its own.
using Guids = QVarLengthArray<Orvanta::OGUID, 1>;

struct Link
{
	Orvanta::OGUID asset;
	bool runtime = false;
	bool primary = false;
};

void warnNotRegistered(const Orvanta::String &path, const Orvanta::String &reason)
{
	Orvanta::Log::warning("[Asset Manager] The engine cannot register %s: %s\n", path.get(), reason.get());
}

bool registerWithEngine(const char *path, const Orvanta::OGUID &guid)
{
	Orvanta::String error;
	if (Orvanta::FileSystem::addGUID(path, guid, &error))
		return true;
	warnNotRegistered(Orvanta::String(path), error);
	return false;
}

// Room for `more` entries; growing at least twofold, so that assets arriving in many batches cost
// a few rehashes instead of one per batch.
template <class Map>
void reserveFor(Map &map, size_t more)
{
	const size_t wanted = map.size() + more;
	if (float(wanted) > float(map.bucket_count()) * map.max_load_factor())
		map.reserve(std::max(wanted, map.size() * 2));
}

void forgetInEngine(const Orvanta::OGUID &guid)
{
	Orvanta::FileSystem::removeGUID(guid);
	Orvanta::FileSystem::setRuntimeAssetPath(guid, "");
}

} // namespace

struct EngineFileSystem::State
{
	mutable std::shared_mutex mutex;
	std::unordered_map<Orvanta::OGUID, Link> links;
	// The GUIDs registered for each asset, so that a re-registered asset drops runtimes it lost.
	std::unordered_map<Orvanta::OGUID, Guids> byAsset;
	// The plain files' GUIDs: each is its own asset.
	std::unordered_set<Orvanta::OGUID> plain;
};

EngineFileSystem::EngineFileSystem()
	: state_(std::make_unique<State>())
{
}

EngineFileSystem::~EngineFileSystem()
{
	clear();
}

void EngineFileSystem::addAsset(const as::Asset &asset)
{
	addAssets({asset});
}

void EngineFileSystem::addAssets(const QVector<as::Asset> &assets)
{
	// Without a data folder (the engine is not started) the engine has nothing to register into; the
	// runtime links are still answered.
	const bool engineReady = Orvanta::FileSystem::isInitialized();
	std::vector<Guids> registered(size_t(assets.size()));
	for (int i = 0; i < assets.size(); ++i)
	{
		// The engine cannot read a runtime's sidecar: it learns here which asset file each was made
		// from, so that what it lists carries the names people know.
		const QByteArray assetBytes = engineReady ? assets[i].path().toUtf8() : QByteArray();
		const Orvanta::String assetPath =
			engineReady ? Orvanta::FileSystem::getVirtualPath(assetBytes.constData()) : Orvanta::String();
		for (const as::Runtime &runtime : assets[i].runtimes())
		{
			// The source runtime is the asset file itself: its path is converted once.
			const bool assetFile = runtime.path() == assets[i].path();
			if (engineReady
				&& !registerWithEngine(
					assetFile ? assetBytes.constData() : runtime.path().toUtf8().constData(), runtime.guid()))
				continue;
			if (engineReady)
				Orvanta::FileSystem::setRuntimeAssetPath(runtime.guid(), assetPath.get());
			registered[size_t(i)].append(runtime.guid());
		}
	}
	std::unique_lock<std::shared_mutex> lock(state_->mutex);
	reserveFor(state_->links, size_t(assets.size()) * 2);
	reserveFor(state_->byAsset, size_t(assets.size()));
	for (int i = 0; i < assets.size(); ++i)
	{
		const as::Asset &asset = assets[i];
		if (asset.isNull())
			continue;
		auto &now = registered[size_t(i)];
		auto &old = state_->byAsset[asset.guid()];
		// A runtime the asset no longer has leaves the engine too.
		for (const Orvanta::OGUID &guid : old)
		{
			if (std::find(now.begin(), now.end(), guid) != now.end())
				continue;
			forgetInEngine(guid);
			state_->links.erase(guid);
		}
		old = now;
		for (const as::Runtime &runtime : asset.runtimes())
			state_->links[runtime.guid()] = {asset.guid(), runtime.isGenerated(), runtime.isPrimary()};
	}
}

void EngineFileSystem::removeAsset(const as::Asset &asset)
{
	std::unique_lock<std::shared_mutex> lock(state_->mutex);
	const auto it = state_->byAsset.find(asset.guid());
	if (it == state_->byAsset.end())
		return;
	for (const Orvanta::OGUID &guid : it->second)
	{
		forgetInEngine(guid);
		state_->links.erase(guid);
	}
	state_->byAsset.erase(it);
}

void EngineFileSystem::addPlainFiles(const QString &root, const QStringList &relativePaths)
{
	const bool engineReady = Orvanta::FileSystem::isInitialized();
	Orvanta::Vector<std::pair<Orvanta::String, Orvanta::OGUID>> files;
	files.reserve(relativePaths.size());
	for (const QString &relativePath : relativePaths)
		files.append({Orvanta::String((root + relativePath).toUtf8().constData()),
			Orvanta::FileSystem::getPlainFileGUID(relativePath.toUtf8().constData())});
	// One engine lock for the lot: a scan may bring thousands.
	const Orvanta::Vector<Orvanta::String> reasons = engineReady ? Orvanta::FileSystem::addGUIDs(files)
																   : Orvanta::Vector<Orvanta::String>();
	std::vector<Orvanta::OGUID> registered;
	registered.reserve(size_t(files.size()));
	for (int i = 0; i < files.size(); ++i)
	{
		if (engineReady && !reasons[i].empty())
		{
			warnNotRegistered(files[i].first, reasons[i]);
			continue;
		}
		registered.push_back(files[i].second);
	}
	std::unique_lock<std::shared_mutex> lock(state_->mutex);
	for (const Orvanta::OGUID &guid : registered)
	{
		state_->plain.insert(guid);
		state_->links[guid] = {guid, false, false};
	}
}

void EngineFileSystem::removePlainFiles(const QStringList &relativePaths)
{
	std::unique_lock<std::shared_mutex> lock(state_->mutex);
	for (const QString &relativePath : relativePaths)
	{
		// By GUID, never by path: an asset may have taken the path over meanwhile.
		const Orvanta::OGUID guid = Orvanta::FileSystem::getPlainFileGUID(relativePath.toUtf8().constData());
		if (state_->plain.erase(guid) == 0)
			continue;
		Orvanta::FileSystem::removeGUID(guid);
		state_->links.erase(guid);
	}
}

void EngineFileSystem::clear()
{
	std::unique_lock<std::shared_mutex> lock(state_->mutex);
	for (const auto &entry : state_->byAsset)
		for (const Orvanta::OGUID &guid : entry.second)
			forgetInEngine(guid);
	for (const Orvanta::OGUID &guid : state_->plain)
		Orvanta::FileSystem::removeGUID(guid);
	state_->byAsset.clear();
	state_->plain.clear();
	state_->links.clear();
}

bool EngineFileSystem::isRuntime(const Orvanta::OGUID &guid) const
{
	std::shared_lock<std::shared_mutex> lock(state_->mutex);
	const auto it = state_->links.find(guid);
	return it != state_->links.end() && it->second.runtime;
}

bool EngineFileSystem::isPrimary(const Orvanta::OGUID &guid) const
{
	std::shared_lock<std::shared_mutex> lock(state_->mutex);
	const auto it = state_->links.find(guid);
	return it != state_->links.end() && it->second.primary;
}

Orvanta::OGUID EngineFileSystem::getAssetGUID(const Orvanta::OGUID &guid) const
{
	std::shared_lock<std::shared_mutex> lock(state_->mutex);
	const auto it = state_->links.find(guid);
	return it == state_->links.end() ? Orvanta::OGUID() : it->second.asset;
}

int EngineFileSystem::registeredCount() const
{
	std::shared_lock<std::shared_mutex> lock(state_->mutex);
	int count = int(state_->plain.size());
	for (const auto &entry : state_->byAsset)
		count += int(entry.second.size());
	return count;
}

} // namespace engine

namespace engine
{

namespace
{
std::atomic<EngineFileSystem *> editorFileSystem{nullptr};
} // namespace

EngineFileSystem *EngineFileSystem::instance()
{
	return editorFileSystem.load();
}

void EngineFileSystem::setInstance(EngineFileSystem *fileSystem)
{
	editorFileSystem.store(fileSystem);
}

} // namespace engine

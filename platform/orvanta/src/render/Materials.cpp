#include <Orvanta/Materials.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>

#include "ManualMaterials.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Orvanta
{

namespace
{

struct Finished
{
	Ptr<Material> material;
	Ptr<const MaterialShading> shading;
};

// Per material: whether it waits for the worker (queued, running or finished and not handed over),
// whether something besides the forced run asked for it, whether its file changed meanwhile, and
// whether it holds only the run's light state (no mips), to be prepared whole once asked for.
struct Entry
{
	Ptr<Material> material;
	bool pending = false;
	bool requested = false;
	bool reload = false;
	bool light = false;
};

// One entry per material file however it is named (virtual path, GUID path in either case).
String keyOf(const OGUID &guid, const String &path)
{
	return guid.isEmpty() ? path : String("guid://") + guid.makeString();
}

String keyOf(const String &path)
{
	return keyOf(Material::guidOfPath(path), path);
}

// What a material prepared only for the forced run keeps: the mip chain is what weighs.
Ptr<const MaterialShading> withoutMips(const Ptr<const MaterialShading> &shading)
{
	if (shading->albedo_mips.empty())
		return shading;
	auto light = std::make_shared<MaterialShading>();
	light->name = shading->name;
	light->color = shading->color;
	light->texel_scale = shading->texel_scale;
	light->textures = shading->textures;
	light->error = shading->error;
	return light;
}

struct State
{
	// GUI thread.
	std::unordered_map<String, Entry> entries;
	std::vector<Ptr<Material>> order;
	bool precompile_all = false;
	int scanned_guids = -1;
	// The project's material files the run has still to look at, a slice a frame, and those it has
	// looked at: a project that gains files meanwhile lists only the new ones.
	Vector<OGUID> scan;
	int scan_next = 0;
	std::unordered_set<OGUID> looked_at;
	// The forced run: materials of it not yet handed over.
	std::unordered_set<Material *> forced;
	bool run_begun = false;
	bool updating = false;
	std::atomic<int> pending{0};
	std::atomic<uint64_t> generation{0};

	Event<> begin;
	Event<const Ptr<Material> &, int> compiled;
	Event<> end;

	// Shared with the worker.
	std::mutex mutex;
	std::condition_variable wake;
	std::condition_variable idle;
	std::deque<Ptr<Material>> queue;
	std::vector<Finished> finished;
	std::atomic<bool> has_finished{false};
	int running = 0;
	bool stopping = false;
	bool held = false;
	std::thread worker;

	~State() { stopWorker(); }

	void stopWorker()
	{
		{
			std::lock_guard<std::mutex> lock(mutex);
			stopping = true;
			queue.clear();
		}
		wake.notify_all();
		if (worker.joinable())
			worker.join();
		std::lock_guard<std::mutex> lock(mutex);
		stopping = false;
		finished.clear();
		has_finished = false;
	}

	void work()
	{
		std::unique_lock<std::mutex> lock(mutex);
		for (;;)
		{
			wake.wait(lock, [this] { return stopping || (!held && !queue.empty()); });
			if (stopping)
				break;
			Ptr<Material> material = queue.front();
			queue.pop_front();
			++running;
			lock.unlock();
			auto shading = std::make_shared<const MaterialShading>(Material::prepare(material->getPath()));
			lock.lock();
			--running;
			finished.push_back({material, shading});
			has_finished = true;
			if (queue.empty() && running == 0)
				idle.notify_all();
		}
		idle.notify_all();
	}

	void holdWorker(bool hold)
	{
		{
			std::lock_guard<std::mutex> lock(mutex);
			held = hold;
		}
		wake.notify_all();
		idle.notify_all();
	}

	void enqueue(Entry &entry)
	{
		Entry *one = &entry;
		enqueue(&one, 1);
	}

	// One lock and one wake for the lot: a project's run queues thousands at once, and waking the
	// worker for each had it fight the GUI thread for the lock.
	void enqueue(Entry *const *batch, size_t count)
	{
		size_t queued = 0;
		{
			std::lock_guard<std::mutex> lock(mutex);
			for (size_t i = 0; i < count; ++i)
			{
				Entry &entry = *batch[i];
				if (entry.pending)
				{
					entry.reload = true;
					continue;
				}
				entry.pending = true;
				++pending;
				queue.push_back(entry.material);
				++queued;
			}
			if (queued && !worker.joinable())
				worker = std::thread([this] { work(); });
		}
		if (queued)
			wake.notify_one();
	}

	Entry *find(const char *path)
	{
		if (!path || !*path)
			return nullptr;
		auto found = entries.find(keyOf(String(path)));
		return found == entries.end() ? nullptr : &found->second;
	}

	Entry *make(const char *path)
	{
		if (!path || !*path)
			return nullptr;
		const String text(path);
		return make(text, Material::guidOfPath(text));
	}

	// guid is guidOfPath(path), known to the caller.
	Entry *make(const String &path, const OGUID &guid)
	{
		if (path.empty())
			return nullptr;
		const String key = keyOf(guid, path);
		auto found = entries.find(key);
		if (found != entries.end())
			return &found->second;
		Entry entry;
		entry.material = std::make_shared<Material>(path, guid);
		order.push_back(entry.material);
		return &entries.emplace(key, entry).first->second;
	}

	// Every material file of the project that is neither prepared nor on its way joins the run. A
	// large project's thousands are taken a slice a frame, so that no frame (the start-up's first
	// least of all) waits for all of them.
	static constexpr int scan_slice = 256;

	void listProject()
	{
		scanned_guids = FileSystem::getNumGUIDs();
		Vector<OGUID> guids;
		FileSystem::getGUIDsByExtension("mat", guids);
		scan.clear();
		scan_next = 0;
		scan.reserve(guids.size());
		for (const OGUID &guid : guids)
			if (!looked_at.count(guid))
				scan.append(guid);
		// A project's first run takes every material: room for them all up front.
		entries.reserve(entries.size() + scan.size());
		forced.reserve(forced.size() + scan.size());
		looked_at.reserve(looked_at.size() + scan.size());
	}

	bool scanning() const { return scan_next < scan.size(); }

	// What the run has left: the forced materials not handed over, and those not looked at yet.
	int remaining() const { return static_cast<int>(forced.size()) + scan.size() - scan_next; }

	void scanSlice()
	{
		const int end = std::min(scan.size(), scan_next + scan_slice);
		std::vector<Entry *> joining;
		joining.reserve(static_cast<size_t>(end - scan_next));
		for (; scan_next < end; ++scan_next)
		{
			const OGUID &guid = scan[scan_next];
			Entry *entry = make(FileSystem::guidToPath(guid), guid);
			if (!entry)
				continue;
			looked_at.insert(guid);
			if (entry->material->isPrepared() || !forced.insert(entry->material.get()).second)
				continue;
			if (!entry->pending)
				joining.push_back(entry);
		}
		enqueue(joining.data(), joining.size());
		if (!scanning())
			dropScan();
	}

	void dropScan()
	{
		scan.clear();
		scan_next = 0;
	}

	void dropForcedRun()
	{
		std::lock_guard<std::mutex> lock(mutex);
		for (auto it = queue.begin(); it != queue.end();)
		{
			Entry *entry = find((*it)->getPath().get());
			if (entry && !entry->requested && forced.count(it->get()))
			{
				entry->pending = false;
				--pending;
				it = queue.erase(it);
			}
			else
				++it;
		}
		forced.clear();
		dropScan();
		looked_at.clear();
	}
};

State &state()
{
	static State instance;
	return instance;
}

} // namespace

bool Materials::isPrecompileAllShaders()
{
	return state().precompile_all;
}

void Materials::setPrecompileAllShaders(bool enabled)
{
	State &s = state();
	if (s.precompile_all == enabled)
		return;
	s.precompile_all = enabled;
	s.scanned_guids = -1;
	if (!enabled)
		s.dropForcedRun();
}

Ptr<Material> Materials::loadMaterial(const char *path)
{
	State &s = state();
	Entry *entry = s.make(path);
	if (!entry)
		return nullptr;
	entry->requested = true;
	if ((!entry->material->isPrepared() || entry->light) && !entry->pending)
		s.enqueue(*entry);
	return entry->material;
}

Ptr<Material> Materials::createMaterial(const char *path)
{
	Entry *entry = state().make(path);
	return entry ? entry->material : nullptr;
}

Ptr<Material> Materials::findMaterial(const char *path)
{
	Entry *entry = state().find(path);
	return entry ? entry->material : nullptr;
}

Ptr<Material> Materials::findMaterialByFileGUID(const OGUID &guid)
{
	if (guid.isEmpty() || !FileSystem::isFileExist(guid))
		return nullptr;
	// Material files and the materials that graphs generate share the extension.
	std::string extension = FileSystem::getExtension(guid).get();
	std::transform(extension.begin(), extension.end(), extension.begin(),
		[](unsigned char c) { return static_cast<char>(std::tolower(c)); });
	if (extension != "mat")
		return nullptr;
	return loadMaterial(FileSystem::guidToPath(guid).get());
}

Ptr<Material> Materials::findMaterialByGUID(const OGUID &guid)
{
	return findMaterialByFileGUID(guid);
}

void Materials::reloadMaterial(const char *path)
{
	State &s = state();
	if (Entry *entry = s.find(path))
	{
		entry->material->forgetFileValues();
		entry->requested = true;
		s.enqueue(*entry);
	}
}

int Materials::getNumMaterials()
{
	return static_cast<int>(state().order.size());
}

Ptr<Material> Materials::getMaterial(int index)
{
	const auto &order = state().order;
	return index >= 0 && index < static_cast<int>(order.size()) ? order[index] : nullptr;
}

int Materials::getNumPreparing()
{
	return state().pending.load(std::memory_order_relaxed);
}

bool Materials::isShadersCompiling()
{
	State &s = state();
	std::lock_guard<std::mutex> lock(s.mutex);
	return !s.queue.empty() || s.running > 0;
}

void Materials::flushShadersCompiling()
{
	State &s = state();
	{
		std::unique_lock<std::mutex> lock(s.mutex);
		s.idle.wait(lock, [&s] { return (s.queue.empty() && s.running == 0) || !s.worker.joinable() || s.held; });
	}
	update();
}

uint64_t Materials::getPreparedGeneration()
{
	return state().generation.load(std::memory_order_relaxed);
}

void Materials::update()
{
	State &s = state();
	// An event's receiver may run a frame of its own.
	if (s.updating)
		return;
	s.updating = true;
	if (s.precompile_all && FileSystem::getNumGUIDs() != s.scanned_guids)
		s.listProject();
	if (s.scanning())
		s.scanSlice();
	if (!s.forced.empty() && !s.run_begun)
	{
		s.run_begun = true;
		s.begin.run();
	}

	std::vector<Finished> finished;
	if (s.has_finished.load(std::memory_order_acquire))
	{
		std::lock_guard<std::mutex> lock(s.mutex);
		finished.swap(s.finished);
		s.has_finished = false;
	}
	for (const Finished &done : finished)
	{
		Entry *entry = s.find(done.material->getPath().get());
		// Forgotten meanwhile (shutdown): its result goes with it.
		if (!entry || entry->material != done.material)
			continue;
		entry->light = !entry->requested && s.forced.count(done.material.get()) != 0;
		done.material->shading_ = entry->light ? withoutMips(done.shading) : done.shading;
		entry->pending = false;
		--s.pending;
		++s.generation;
		if (!done.shading->error.empty())
			Log::warning("%s\n", done.shading->error.get());
		if (entry->reload)
		{
			entry->reload = false;
			s.enqueue(*entry);
		}
		if (s.forced.erase(done.material.get()))
			s.compiled.run(done.material, s.remaining());
	}
	if (s.run_begun && s.forced.empty() && !s.scanning())
	{
		s.run_begun = false;
		s.end.run();
	}
	s.updating = false;
}

void Materials::shutdown()
{
	State &s = state();
	s.stopWorker();
	s.entries.clear();
	s.order.clear();
	s.forced.clear();
	s.dropScan();
	s.looked_at.clear();
	s.run_begun = false;
	s.precompile_all = false;
	s.scanned_guids = -1;
	s.pending = 0;
	s.holdWorker(false);
	ManualMaterials::reset();
}

void Materials::holdWorker(bool held)
{
	state().holdWorker(held);
}

Event<> &Materials::getEventCompileShadersBegin()
{
	return state().begin;
}

Event<const Ptr<Material> &, int> &Materials::getEventCompileShaders()
{
	return state().compiled;
}

Event<> &Materials::getEventCompileShadersEnd()
{
	return state().end;
}

} // namespace Orvanta

#include <Orvanta/Log.h>
#include <Orvanta/Plugin.h>

#include <dlfcn.h>

#include <climits>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace Orvanta
{

namespace
{

using CreateFunction = Plugin *(*)();
using ReleaseFunction = void (*)(Plugin *);

struct Loaded
{
	String path;
	void *library = nullptr;
	Plugin *plugin = nullptr;
	ReleaseFunction release = nullptr;
};

std::mutex &registryMutex()
{
	static std::mutex mutex;
	return mutex;
}

std::vector<Loaded> &registry()
{
	static std::vector<Loaded> loaded;
	return loaded;
}

String canonical(const char *path)
{
	char resolved[PATH_MAX];
	return realpath(path, resolved) ? String(resolved) : String(path);
}

String dlReason()
{
	const char *reason = dlerror();
	return String(reason ? reason : "unknown reason");
}

bool listedLocked(const String &file)
{
	for (const Loaded &loaded : registry())
		if (loaded.path == file)
			return true;
	return false;
}

bool isListed(const String &file)
{
	std::lock_guard<std::mutex> lock(registryMutex());
	return listedLocked(file);
}

} // namespace

bool Plugins::load(const char *path)
{
	if (!path || !*path)
	{
		Log::error("Plugins: cannot load an engine plug-in without a path\n");
		return false;
	}
	const String file = canonical(path);
	if (isListed(file))
		return true;

	// Outside the lock, as in release: the plug-in's own set-up may ask the registry about others.
	void *library = dlopen(file.get(), RTLD_NOW | RTLD_LOCAL);
	if (!library)
	{
		Log::error("Plugins: cannot load \"%s\": %s\n", file.get(), dlReason().get());
		return false;
	}
	const auto create = reinterpret_cast<CreateFunction>(dlsym(library, ORVANTA_PLUGIN_CREATE));
	const auto release = reinterpret_cast<ReleaseFunction>(dlsym(library, ORVANTA_PLUGIN_RELEASE));
	Plugin *plugin = create && release ? create() : nullptr;
	if (!plugin)
	{
		Log::error("Plugins: \"%s\" is not an engine plug-in\n", file.get());
		dlclose(library);
		return false;
	}
	{
		std::lock_guard<std::mutex> lock(registryMutex());
		if (!listedLocked(file))
		{
			registry().push_back(Loaded{file, library, plugin, release});
			library = nullptr;
		}
	}
	// Another thread listed the same file meanwhile: this second object and handle are surplus.
	if (library)
	{
		release(plugin);
		dlclose(library);
		return true;
	}
	Log::message("Plugins: loaded \"%s\"\n", file.get());
	return true;
}

int Plugins::getNum()
{
	std::lock_guard<std::mutex> lock(registryMutex());
	return static_cast<int>(registry().size());
}

String Plugins::getPath(int index)
{
	std::lock_guard<std::mutex> lock(registryMutex());
	if (index < 0 || index >= static_cast<int>(registry().size()))
		return String();
	return registry()[static_cast<size_t>(index)].path;
}

Plugin *Plugins::getInterface(int index)
{
	std::lock_guard<std::mutex> lock(registryMutex());
	if (index < 0 || index >= static_cast<int>(registry().size()))
		return nullptr;
	return registry()[static_cast<size_t>(index)].plugin;
}

bool Plugins::release(Plugin *plugin)
{
	Loaded gone;
	{
		std::lock_guard<std::mutex> lock(registryMutex());
		std::vector<Loaded> &loaded = registry();
		auto it = loaded.begin();
		while (it != loaded.end() && (!plugin || it->plugin != plugin))
			++it;
		if (it == loaded.end())
			return false;
		gone = *it;
		loaded.erase(it);
	}
	// Outside the lock: the plug-in's own teardown may ask the registry about others.
	gone.release(gone.plugin);
	if (dlclose(gone.library) != 0)
	{
		Log::error("Plugins: cannot unload \"%s\": %s\n", gone.path.get(), dlReason().get());
		return false;
	}
	Log::message("Plugins: unloaded \"%s\"\n", gone.path.get());
	return true;
}

} // namespace Orvanta

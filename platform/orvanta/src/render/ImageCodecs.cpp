#include "ImageCodecs.h"

#include <dlfcn.h>

namespace Orvanta
{

namespace ImageCodecs
{

namespace
{

String loaderReason()
{
	const char *reason = dlerror();
	return String(reason ? reason : "unknown reason");
}

// The engine library's own file, as the loader found it; null when it cannot tell.
const char *libraryFile()
{
	Dl_info info = {};
	return dladdr(reinterpret_cast<const void *>(&libraryFile), &info) ? info.dli_fname : nullptr;
}

String failure(const String &path, const String &why)
{
	return String::format("the TIFF and OpenEXR codecs cannot be loaded from %s (%s)", path.get(), why.get());
}

} // namespace

const char *fileName()
{
	return ORVANTA_IMAGE_CODECS_FILE;
}

String libraryFolder()
{
	const char *file = libraryFile();
	return file ? String::pathname(String(file)) : String();
}

const Table *load(const String &folder, String &reason)
{
	if (folder.empty())
	{
		// A bare file name would be looked for on the system's library path: some other copy.
		reason = failure(String(fileName()), "the engine library's folder is unknown");
		return nullptr;
	}
	String path = folder;
	if (path[path.size() - 1] != '/')
		path += '/';
	path += fileName();

	// The module does not link the engine library: its uses of Image and String resolve against the copy
	// already loaded. A host that loaded the engine with RTLD_LOCAL (a .NET program through the player's
	// wrapper) hides it from later loads, so it is made global first.
	if (const char *engine = libraryFile())
		dlopen(engine, RTLD_NOW | RTLD_NOLOAD | RTLD_GLOBAL);

	void *module = dlopen(path.get(), RTLD_NOW | RTLD_LOCAL);
	if (!module)
	{
		reason = failure(path, loaderReason());
		return nullptr;
	}
	const auto entry = reinterpret_cast<EntryFunction>(dlsym(module, ORVANTA_IMAGE_CODECS_ENTRY));
	const Table *codecs = entry ? entry() : nullptr;
	if (!codecs)
	{
		reason = failure(path, entry ? String("its entry gives no codecs") : loaderReason());
		dlclose(module);
		return nullptr;
	}
	// Kept loaded: the table's functions are called for the rest of the process.
	return codecs;
}

const Table *table(String &reason)
{
	struct Loaded
	{
		const Table *codecs = nullptr;
		String reason;
	};
	// Pictures are read on worker threads: the static's initialisation loads the module once for all.
	static const Loaded loaded = [] {
		Loaded result;
		result.codecs = load(libraryFolder(), result.reason);
		return result;
	}();
	if (!loaded.codecs)
		reason = loaded.reason;
	return loaded.codecs;
}

} // namespace ImageCodecs

} // namespace Orvanta

#pragma once

#include <Orvanta/String.h>

// What an engine plug-in library exports, with C linkage:
//   Orvanta::Plugin *OrvantaPluginCreate();           its interface object, or null
//   void OrvantaPluginRelease(Orvanta::Plugin *plugin); destroys that object
// The library itself creates and destroys the object, so each side frees only what it allocated.
#define ORVANTA_PLUGIN_CREATE "OrvantaPluginCreate"
#define ORVANTA_PLUGIN_RELEASE "OrvantaPluginRelease"

namespace Orvanta
{

// The interface object of one loaded engine plug-in.
class Plugin
{
public:
	virtual ~Plugin() = default;
	// "" when the plug-in has no name.
	virtual const char *getName() const = 0;
};

// The engine plug-in libraries loaded in this process, in load order. Thread-safe; an index is only
// meaningful until the next load or release.
class Plugins
{
public:
	// Loads a library and creates its interface object; false with the reason logged. A library
	// already loaded (the same file) is not loaded twice and gives true.
	static bool load(const char *path);
	static int getNum();
	// The loaded file's canonical path; "" for an index out of range.
	static String getPath(int index);
	// Null for an index out of range.
	static Plugin *getInterface(int index);
	// Destroys the object, unloads its library and forgets it. False when the object is not one of
	// the loaded plug-ins, or the library could not be unloaded (the object is gone even then).
	static bool release(Plugin *plugin);
};

} // namespace Orvanta

// A host that loads the engine library privately (RTLD_LOCAL, as a .NET program loads the player's
// wrapper and the engine with it), then asks it for the TIFF and OpenEXR codecs: prints "loaded" or the
// reason. It does not link the engine, so the engine's symbols are hidden from later loads.
#include <Orvanta/String.h>

#include <cstdio>
#include <dlfcn.h>

namespace Orvanta::ImageCodecs
{
struct Table;
}

int main(int argc, char **argv)
{
	if (argc != 2)
		return 2;
	void *engine = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
	if (!engine)
	{
		std::printf("%s\n", dlerror());
		return 1;
	}
	// Called through a pointer of its exact type: a call through another function type is undefined.
	using TableFunction = const Orvanta::ImageCodecs::Table *(*)(Orvanta::String &);
	const auto table = reinterpret_cast<TableFunction>(dlsym(engine, "_ZN7Orvanta11ImageCodecs5tableERNS_6StringE"));
	if (!table)
	{
		std::printf("%s\n", dlerror());
		return 1;
	}
	Orvanta::String reason;
	std::printf("%s\n", table(reason) ? "loaded" : reason.get());
	return 0;
}

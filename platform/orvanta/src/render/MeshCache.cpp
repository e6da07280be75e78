#include "MeshCache.h"

#include <Orvanta/Log.h>

namespace Orvanta
{

Ptr<const Mesh> cachedMesh(MeshCache &cache, const String &path, const char *warning_prefix)
{
	auto found = cache.find(path);
	if (found != cache.end())
		return found->second;
	auto mesh = std::make_shared<Mesh>();
	String error;
	Ptr<const Mesh> loaded;
	if (mesh->load(path.get(), &error))
		loaded = mesh;
	else
		Log::warning("%s%s\n", warning_prefix, error.get());
	cache.emplace(path, loaded);
	return loaded;
}

} // namespace Orvanta

#pragma once

#include <Orvanta/Mesh.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>

#include <unordered_map>

namespace Orvanta
{

// Meshes read once per path. A path that cannot be read is remembered as null, so its warning
// (prefixed by who asked) comes once.
using MeshCache = std::unordered_map<String, Ptr<const Mesh>>;
Ptr<const Mesh> cachedMesh(MeshCache &cache, const String &path, const char *warning_prefix = "");

} // namespace Orvanta

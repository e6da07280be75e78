#pragma once

#include <Orvanta/OGUID.h>

namespace core
{
namespace utils
{

// The material at the root of a material's "parent" chain, by the runtime GUIDs the engine loads:
// the material itself when it has no parent (a material graph's generated material is such a root).
// Empty when a material of the chain cannot be read, names a parent the file system does not know,
// or the chain comes back on itself. Any thread once the engine's file system is up.
Orvanta::OGUID getBaseMaterialGUID(const Orvanta::OGUID &material);

} // namespace utils
} // namespace core

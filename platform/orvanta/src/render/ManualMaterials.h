#pragma once

namespace Orvanta
{

// The registry behind Materials::findManualMaterial. Forgotten at the engine's shutdown, so the next
// start registers the built-in passes afresh.
namespace ManualMaterials
{
void reset();
}

} // namespace Orvanta

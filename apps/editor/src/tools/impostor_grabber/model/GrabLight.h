#pragma once

#include <Orvanta/LightWorld.h>
#include <Orvanta/Ptr.h>

namespace Impostors
{

// The white light the vegetation grabs light the node with: no scattering, four shadow cascades
// (borders 0.02, 0.08, 0.32), shadow resolution 5, mode 0. Made disabled: it shines only during a render.
Orvanta::Ptr<Orvanta::LightWorld> create_grab_light();

} // namespace Impostors

#pragma once

#include "CameraView.h"
#include "GrabThreadBase.h"

namespace Impostors
{

// The grab thread that renders one output kind (GrabKind), without a parent; null for a kind
// outside 0..13.
GrabThreadBase *create_grab_thread(int kind, const MasterParams &params);

} // namespace Impostors

#pragma once

namespace Orvanta
{

// Switched by the engine's start-up and shutdown.
void setProfilerEnabled(bool enabled);

} // namespace Orvanta

#pragma once

namespace Orvanta
{
namespace script
{

// The installers of the script modules the engine brings (ScriptHost::addModule); each registers
// its module's functions.
void installVideoGrabberModule();
void installTrackerModule();

} // namespace script
} // namespace Orvanta

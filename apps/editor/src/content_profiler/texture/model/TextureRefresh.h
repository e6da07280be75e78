#pragma once

#include <functional>

namespace tprof
{

class TextureList;

// What "Refresh" lists.
enum Location
{
	LOCATION_VIDEO_MEMORY = 0, // "From Video Memory": video memory as it is
	LOCATION_VIEWPORT = 1,     // "From Viewport": only what the viewport draws now
};

// Frames the engine runs for "From Viewport" before it lists: enough to load again what they draw.
const int VIEWPORT_FRAMES = 30;

// Fills the list anew from the engine's "render_streaming_textures_list". For "From Viewport" it
// first empties video memory and runs the engine frames (run_frame, once per frame) with force
// streaming on, so that only what they draw comes back; force streaming gets its former value back
// on every way out, an exception included (which goes on to the caller).
void refreshTextures(TextureList &list, int location, const std::function<void()> &run_frame);

} // namespace tprof

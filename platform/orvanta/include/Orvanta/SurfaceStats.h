#pragma once

namespace Orvanta
{

// What the renderer counted for one surface (of an object, or a mesh decal) in the last frame that
// drew it.
struct SurfaceStats
{
	// The engine frame (Engine::getFrame) of the last draw; -1 before the first.
	long long frame = -1;
	// Draw calls: one per surface of an object (instanced classes draw all instances in one).
	int draw_calls = 0;
	// How many times the surface was drawn in that frame, per pass.
	int draw_count_viewport = 0;
	int draw_count_shadow = 0;
	int draw_count_reflection = 0;
};

} // namespace Orvanta

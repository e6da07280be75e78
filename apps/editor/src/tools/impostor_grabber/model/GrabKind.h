#pragma once

namespace Impostors
{

// The outputs an impostor job can produce; the value indexes the job's output names and texture GUIDs.
enum GrabKind : int
{
	GRAB_KIND_FINAL = 0,
	GRAB_KIND_LIGHTING = 1,
	GRAB_KIND_ALBEDO = 2,
	GRAB_KIND_ALBEDO_SSAO = 3,
	GRAB_KIND_NORMAL = 4,
	GRAB_KIND_VEGETATION_NORMAL = 5,
	GRAB_KIND_GBUFFER_MODE_3 = 6,
	GRAB_KIND_SHADING = 7,
	GRAB_KIND_BAKED_AO = 8,
	GRAB_KIND_SSAO = 9,
	GRAB_KIND_TRANSLUCENCE = 10,
	GRAB_KIND_VEGETATION_TRANSLUCENCE = 11,
	GRAB_KIND_DEPTH = 12,
	GRAB_KIND_OPACITY_LERP_MAP = 13,
	GRAB_KIND_COUNT = 14,
};

} // namespace Impostors

#pragma once

#include "content_profiler/surface/model/SurfaceItem.h"

#include <Orvanta/Vector.h>

namespace prof
{

// How many distinct surfaces (mesh, surface index), meshes, nodes and materials the records cover.
struct SurfaceStatistics
{
	int surfaces = 0;
	int meshes = 0;
	int nodes = 0;
	int materials = 0;

	static SurfaceStatistics compute(const Orvanta::Vector<SurfaceItem> &items);
};

} // namespace prof

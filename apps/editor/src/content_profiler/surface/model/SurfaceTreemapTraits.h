#pragma once

#include "content_profiler/surface/model/SurfaceItem.h"
#include "content_profiler/treemap/TreemapItemTraits.h"

#include <Orvanta/OGUID.h>

#include <QString>

namespace widgets
{

// A surface record's rectangle: named by (node ID, surface), labelled with the surface's name,
// showing its mesh's thumbnail.
template <>
struct TreemapItemTraits<prof::SurfaceItem>
{
	using Key = prof::SurfaceKey;
	using KeyHash = prof::SurfaceKeyHash;

	static Key key(const prof::SurfaceItem &item) { return prof::keyOf(item); }
	static QString text(const prof::SurfaceItem &item) { return item.surface_name; }
	static Orvanta::OGUID icon(const prof::SurfaceItem &item) { return item.mesh_guid; }
};

} // namespace widgets

#pragma once

#include "content_profiler/texture/model/TextureItem.h"
#include "content_profiler/treemap/TreemapItemTraits.h"

#include <zedaraveri/core/Paths.h>

#include <Orvanta/OGUID.h>

#include <QString>

#include <functional>

namespace widgets
{

// A texture's rectangle: named by its asset's GUID, labelled with its file name, showing the
// asset's thumbnail; the path groupings read its path.
template <>
struct TreemapItemTraits<tprof::TextureItem>
{
	using Key = Orvanta::OGUID;
	using KeyHash = std::hash<Orvanta::OGUID>;

	static Key key(const tprof::TextureItem &item) { return item.guid; }
	static QString text(const tprof::TextureItem &item) { return core::getBasename(item.path); }
	static Orvanta::OGUID icon(const tprof::TextureItem &item) { return item.guid; }
	static QString path(const tprof::TextureItem &item) { return item.path; }
};

} // namespace widgets

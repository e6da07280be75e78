#pragma once

#include "content_profiler/texture/model/TextureItem.h"

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QString>

#include <cstdint>

namespace as
{
class AssetManager;
}

namespace tprof
{

// The textures of the last refresh, in the order the engine printed them, each matched to its
// asset. Filled by a refresh, edited by the asset manager's changes.
class TextureList
{
public:
	// assets may be null: then no path matches an asset.
	explicit TextureList(as::AssetManager *assets);

	void clear();
	// Matches the printed path to an asset and appends an item; false when the texture was dropped
	// (no asset and no such file).
	bool add(const QString &path, const QString &format, uint64_t ram, uint64_t vram, int32_t width, int32_t height);
	// add() with an empty format and all numbers 0.
	bool add_not_loaded(const QString &path);
	// Removes every item of that GUID, keeping the order of the rest; true when any was removed.
	bool remove(const Orvanta::OGUID &guid);
	// Recomputes path and extension of every item of that GUID from the asset manager; true when
	// any item changed.
	bool update(const Orvanta::OGUID &guid);

	const Orvanta::Vector<TextureItem> &items() const { return items_; }

private:
	Orvanta::Vector<TextureItem> items_;
	as::AssetManager *assets_ = nullptr;
};

} // namespace tprof

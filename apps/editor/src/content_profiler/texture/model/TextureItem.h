#pragma once

#include <Orvanta/OGUID.h>

#include <QString>

#include <cstdint>

namespace tprof
{

// One texture the engine listed, tied to its asset when one matches the printed path.
struct TextureItem
{
	// Empty when no asset matches.
	Orvanta::OGUID guid;
	// The asset's data-relative path, or the path as printed when no asset matches.
	QString path;
	// The lower-case extension of that path.
	QString extension;
	// The format word as printed; empty for a texture printed as not loaded.
	QString format;
	// Bytes as printed; 0 when not loaded or unreadable.
	uint64_t ram = 0;
	uint64_t vram = 0;
	// The printed resolution; 0 when not loaded.
	int32_t width = 0;
	int32_t height = 0;
	// The asset lies in the engine's core folders.
	bool core = false;
};

} // namespace tprof

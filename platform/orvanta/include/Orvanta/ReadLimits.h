#pragma once

#include <Orvanta/String.h>

#include <cstdint>
#include <string>

namespace Orvanta
{

// The largest files the editor reads whole. A larger one (damaged, or a sparse file brought in with a
// project) is refused before it is read: reading it would cost minutes and gigabytes at every start.
struct ReadLimits
{
	// A boot configuration is a few dozen short lines.
	static constexpr uint64_t BOOT_CONFIG = uint64_t(1) << 20;
	// An INI file of editor or project settings, window layouts included.
	static constexpr uint64_t SETTINGS = uint64_t(16) << 20;
	// The scan index holds a few hundred bytes an asset: room for about a million assets.
	static constexpr uint64_t SCAN_INDEX = uint64_t(256) << 20;
	// A world file is text of a few hundred bytes a node.
	static constexpr uint64_t WORLD = uint64_t(256) << 20;
	// A texture runtime: an 8192 x 8192 picture uncompressed. The renderer only averages a texture's
	// colour, so a larger one costs more than it could show.
	static constexpr uint64_t TEXTURE = uint64_t(256) << 20;
	// A material is a short JSON object of parameters and references.
	static constexpr uint64_t MATERIAL = uint64_t(16) << 20;
	// A mesh animation stores every vertex of every frame: 256 MB is a 20,000-vertex mesh over 1,000
	// frames, far past what a viewer plays smoothly.
	static constexpr uint64_t MESH_ANIMATION = uint64_t(256) << 20;
	// A mesh runtime is JSON text of its vertices and indices: 256 MB is several million triangles,
	// read for every world that places it and for every bake.
	static constexpr uint64_t MESH = uint64_t(256) << 20;
	// A built game's GUID database: about 100 bytes a file, room for over two million files.
	static constexpr uint64_t GUID_DATABASE = uint64_t(256) << 20;
	// A runtime's sidecar is one short JSON object.
	static constexpr uint64_t RUNTIME_SIDECAR = uint64_t(1) << 20;
	// A track is JSON text of about 100 bytes a key: 16 MB is over 100,000 keys, an hour of a key
	// every frame, while its parsed tree stays well below a gigabyte.
	static constexpr uint64_t TRACK = uint64_t(16) << 20;

	// True when a file of `size` bytes may be read whole. Otherwise false with *reason giving both
	// sizes ("the file is 1.00 GB, larger than the 1.0 MB allowed"); the caller names the file.
	static bool fits(uint64_t size, uint64_t limit, String *reason);
	// FileSystem::readFile of a file (virtual, absolute or GUID path) of at most `limit` bytes; a larger
	// one is not read and *reason says so.
	static bool readFile(const char *path, uint64_t limit, std::string &bytes, String *reason);
};

} // namespace Orvanta

#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <cstdint>
#include <vector>

namespace Orvanta
{

// Every texture the engine has loaded, for a material or by a direct load, in the order it first
// became known. A texture is one whichever way it is named (virtual path, GUID path). Its system
// memory is its decoded pixels, kept from the first decoding on; its video memory is the render copy
// with its mip chain, made when a rendered frame draws a surface whose material binds it and kept
// until clearVideoMemory(). Thread-safe: materials are prepared on the engine's worker.
class TextureRegistry
{
public:
	struct Entry
	{
		// The virtual path of the texture's asset file when the host told it for the runtime
		// (FileSystem::getRuntimeAssetPath), else the path it was loaded by.
		String path;
		bool loaded = false; // decoded at least once
		int format = 0;      // the `.texture` header's image format code (25 for a plain image file)
		int width = 0;
		int height = 0;
		uint64_t ram = 0;
		uint64_t vram = 0;
	};

	// Known from now on, not loaded until decoded; "" is ignored.
	static void addKnown(const String &path);
	// Decoded into this picture: known, with its size and system memory.
	static void setDecoded(const String &path, const Image &image);
	// A rendered frame drew a surface binding it: its render copy is in video memory. Nothing for a
	// texture that was never decoded (there is nothing to upload).
	static void setDrawn(const String &path);
	// The same for a frame's textures at once, under one lock; "" and repeats are skipped.
	static void setDrawn(const std::vector<String> &paths);
	// Drops every render copy; system memory stays.
	static void clearVideoMemory();
	// Grows by one with every clearVideoMemory(): viewports draw again after it, so the frames that
	// follow bring back what they show.
	static uint64_t getVideoMemoryClears();

	static Vector<Entry> getEntries();
	// Forgets every texture (engine shutdown).
	static void clear();

	// The name of an image format code: "R8", "RG8", "RGB16F", "RGB8", "RGBA8" (0 reads as RGBA8);
	// "UNKNOWN" for any other.
	static const char *getFormatName(int code);
	// The bytes of a w x h picture of 4-byte pixels with every mip level down to 1 x 1.
	static uint64_t getMipChainBytes(int width, int height);

	// What "render_streaming_textures_list" prints, one line each (no newline): a header, then per
	// texture "  <path>: not loaded" or "  <path>: RAM:<size> VRAM:<size> (<format> <w>x<h>)".
	static Vector<String> getListing();
	// A size as the listing prints it: "512B", "1.5KB", "12.5MB" (1024-based, at most two
	// decimals, no trailing zeros, no blank).
	static String formatSize(uint64_t bytes);
	// Registers the console command "render_streaming_textures_list": the listing, each line logged
	// as a message on the calling thread.
	static void registerCommand();
};

} // namespace Orvanta

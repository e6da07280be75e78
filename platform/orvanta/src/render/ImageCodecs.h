#pragma once

#include "ImageFiles.h"

#include <string>

namespace Orvanta
{

// TIFF and OpenEXR pictures are coded by a module of their own, loaded on the first such picture: the
// libraries behind them (libtiff, OpenEXR and theirs) are then not mapped at every start of a program.
namespace ImageCodecs
{

// What the module gives: the TIFF and OpenEXR readers and writers, as ImageFiles calls them.
struct Table
{
	bool (*tiffReadInfo)(const uint8_t *data, size_t size, ImageFiles::Info &info, String &reason);
	bool (*tiffDecode)(const uint8_t *data, size_t size, Image &image, bool &grey, String &reason);
	bool (*tiffEncode)(const Image &image, std::string &bytes, String &reason);
	bool (*tiffEncodeToFile)(const Image &image, int fd, String &reason);
	bool (*exrReadInfo)(const uint8_t *data, size_t size, ImageFiles::Info &info, String &reason);
	bool (*exrDecode)(const uint8_t *data, size_t size, Image &image, bool &grey, String &reason);
	bool (*exrEncode)(const Image &image, std::string &bytes, String &reason);
};

// The module's one entry: its table, which lives as long as the module.
using EntryFunction = const Table *(*)();
#define ORVANTA_IMAGE_CODECS_ENTRY "orvanta_image_codecs"

// The module beside the engine library, loaded once by the first caller (any thread) and kept for the
// process's life; null, with a reason naming the module's file and the loader's words, when it cannot
// be loaded: every later call gives the same.
const Table *table(String &reason);

// The module of `folder` (with or without a trailing '/'), loaded anew on each call: what table() does
// once for the engine library's folder, reachable on its own so that a folder without the module can
// be tried.
const Table *load(const String &folder, String &reason);

// The folder the engine library was loaded from, with its trailing '/'.
String libraryFolder();
// The module's file name in that folder ("lib....so").
const char *fileName();

} // namespace ImageCodecs

} // namespace Orvanta

#pragma once

#include <Orvanta/String.h>

namespace Orvanta
{

// Paths of everything the engine reads. A relative ("virtual") path is relative to the data folder.
class FileSystem
{
public:
	static String getDataPath(); // absolute, ending with '/'; "" before the engine starts
	static String getAbsolutePath(const char *path);
	static bool isFileExist(const char *path);

	// Set by the engine when it starts (made absolute, normalised, with a trailing '/'); "" clears it.
	static void setDataPath(const char *path);
};

} // namespace Orvanta

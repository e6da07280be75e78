#pragma once

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

namespace Orvanta
{

class Dir
{
public:
	// Opens a folder for listing; false when it does not exist.
	bool create(const char *path);
	void close();
	int getNumFiles() const;
	const char *getFileName(int index) const; // full path: the folder joined with the file's name
	int getNumDirs() const;
	const char *getDirName(int index) const; // full path of the sub-folder, ending with '/'

	static bool isDir(const char *path);
	static bool mkdir(const char *path, bool recursive = false);
	static bool remove(const char *path); // a file, or an empty folder
	static bool rename(const char *from, const char *to);

private:
	String path_;
	Vector<String> files_;
	Vector<String> dirs_;
};

} // namespace Orvanta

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
	bool open(const char *path) { return create(path); }
	bool isOpened() const { return opened_; }
	const char *getName() const { return path_.get(); } // the opened folder, "" when closed
	void close();
	int getNumFiles() const;
	const char *getFileName(int index) const; // full path: the folder joined with the file's name
	int getNumDirs() const;
	const char *getDirName(int index) const; // full path of the sub-folder, ending with '/'

	static bool isDir(const char *path);
	static bool isFile(const char *path); // a regular file (a link to one counts)
	static bool mkdir(const char *path, bool recursive = false);
	static bool remove(const char *path); // a file, or an empty folder
	static bool rename(const char *from, const char *to);
	// Removes a folder: only an empty one, or with everything in it when recursive. Symbolic links are
	// never followed: a link (also the path itself) is unlinked and its target stays. Refuses "" and
	// "/". True when the folder existed and is gone.
	static bool rmdir(const char *path, bool recursive = false);

private:
	String path_;
	bool opened_ = false;
	Vector<String> files_;
	Vector<String> dirs_;
};

} // namespace Orvanta

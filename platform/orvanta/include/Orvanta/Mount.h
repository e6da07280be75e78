#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <string>

namespace Orvanta
{

// Where mounted files come from: a folder on disk or a package archive. The file system asks an
// archive for its entries once, when it is mounted; a folder's files are registered by the editor.
// Implementations must allow read() from several threads at once.
class Mount
{
public:
	// One file of the mount. The path is relative to the mount, '/'-separated; the GUID is empty for
	// a plain file that carries none.
	struct Entry
	{
		String path;
		OGUID guid;
		long long size = 0;
	};

	virtual ~Mount() = default;

	// Absolute: a folder ends with '/', an archive is the path of its file.
	virtual String getDataPath() const = 0;
	// True when the files live inside one file (a package): nothing can be written there.
	virtual bool isArchive() const = 0;
	// Every file, in a stable order.
	virtual Vector<Entry> getEntries() const = 0;
	// The whole content of one file (path relative to the mount). False with a reason when it
	// cannot be read; bytes are then left empty.
	virtual bool read(const String &path, std::string &bytes, String *error = nullptr) const = 0;
};

} // namespace Orvanta

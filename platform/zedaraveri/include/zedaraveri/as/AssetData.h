#pragma once

#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Collection.h>
#include <zedaraveri/as/Runtime.h>

#include <Orvanta/OGUID.h>

#include <QString>
#include <QVector>

#include <cstdint>

namespace as
{

// Size and modification time of a file, as one stat gives them; what the scan compares to tell
// whether a file changed since it was last read.
struct FileStamp
{
	qint64 size = -1;
	qint64 mtimeNs = 0;

	bool isValid() const { return size >= 0; }
	friend bool operator==(const FileStamp &a, const FileStamp &b) { return a.size == b.size && a.mtimeNs == b.mtimeNs; }
	friend bool operator!=(const FileStamp &a, const FileStamp &b) { return !(a == b); }
};

// Everything the editor knows of one asset. Immutable once published: a change makes a new record,
// so an as::Asset handle held by a tool never changes under it.
struct AssetData
{
	enum Flag
	{
		FLAG_CORE = 1,      // shipped with the SDK ("core/", "editor2/"): never cleaned or exported
		FLAG_READ_ONLY = 2, // the editor cannot write the file
		FLAG_BLOCKED = 4,   // the last import failed: the runtimes are missing or stale
		FLAG_EXCLUDED = 8,  // editor-only ("editor2/"): builds leave it out
	};

	Orvanta::OGUID guid;
	AssetType type = ASSET_TYPE_UNKNOWN;
	// Absolute, '/'-separated.
	QString path;
	FileStamp file;
	FileStamp meta;
	int flags = 0;
	// The source runtime first, then the generated ones.
	QVector<Runtime> runtimes;
	Collection importParameters;
};

} // namespace as

#pragma once

#include <Orvanta/OGUID.h>

#include <QString>

#include <cstdint>

namespace as
{

// The asset manager's record of one file or folder of the data folder. The first four fields keep
// this order: tools read them by position.
struct FileInfo
{
	enum Type : uint8_t
	{
		TYPE_NONE = 0, // the null record
		TYPE_FILE = 1,
		TYPE_ROOT = 2, // the data folder itself
		TYPE_FOLDER = 3,
	};
	enum Kind : int32_t
	{
		KIND_NONE = 0,
		KIND_PROJECT = 1, // the project's own content
		KIND_CORE = 2,    // content shipped with the SDK ("core/", "editor2/")
	};

	// Absolute, '/'-separated, no trailing '/'.
	QString path;
	uint8_t type = TYPE_NONE;
	// 1: the editor cannot write the file or folder.
	uint8_t flag1 = 0;
	// 1: a system folder of the project (the data folder's "configs", "core" and "editor2" and
	// everything below them): tools neither expand nor report it as their own content.
	uint8_t flag2 = 0;
	int32_t kind = KIND_NONE;

	// Bytes; 0 for folders.
	qint64 size = 0;
	// Last modification, nanoseconds since the epoch.
	qint64 mtimeNs = 0;
	// The asset's GUID for an asset file; empty for a plain file (no registered extension) and a folder.
	Orvanta::OGUID guid;
	// The asset type for an asset file, else 0.
	int assetType = 0;

	bool isNull() const { return type == TYPE_NONE; }
	bool isFolder() const { return type == TYPE_ROOT || type == TYPE_FOLDER; }
	bool isAsset() const { return type == TYPE_FILE && !guid.isEmpty(); }
	bool isReadOnly() const { return flag1 == 1; }
};

// Folders are described by the same record.
using DirInfo = FileInfo;

} // namespace as

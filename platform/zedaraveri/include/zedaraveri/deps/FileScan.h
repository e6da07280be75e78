#pragma once

#include <zedaraveri/as/AssetData.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <QHash>
#include <QString>

#include <cstdint>

namespace deps
{

// The references of one node as its file gives them, before they are resolved.
struct NodeScan
{
	Orvanta::String name;
	int32_t number = -1;
	// Each once.
	Orvanta::Vector<Orvanta::OGUID> guids;
};

// What reading one file gave, before any GUID is resolved: resolving changes with the project,
// this only with the file, so a later walk reuses it while the file's stamp stays the same.
struct FileScan
{
	// Size and modification time of the file when it was read.
	as::FileStamp stamp;
	// Every referenced GUID, once, in the order first found.
	Orvanta::Vector<Orvanta::OGUID> guids;
	// The "parent" reference of a JSON object file (a material inheriting another); empty when none.
	Orvanta::OGUID parent;
	// Set when the file's nodes could be read; nodes then lists them in file order.
	bool hasNodes = false;
	Orvanta::Vector<NodeScan> nodes;
	// Why the file could not be read; empty when it was.
	QString error;
};

// The scans of one walk by absolute file path, handed to the next walk.
using FileScanCache = QHash<QString, FileScan>;

} // namespace deps

#pragma once

#include <zedaraveri/as/AssetDatabase.h>

#include <QVector>

namespace as
{

// One change between two states of the data folder, as the asset manager reports it.
struct AssetEvent
{
	enum Kind
	{
		DIR_ADDED,
		ADDED,
		MOVED,
		CHANGED,
		REMOVED,
		DIR_MOVED,
		DIR_REMOVED,
	};

	Kind kind;
	// Assets: the new record (the old one for REMOVED).
	Asset asset;
	// MOVED: the new path; REMOVED: the old path; DIR_MOVED: the old folder.
	QString path;
	// DIR_MOVED: the new folder.
	QString otherPath;
	// DIR_ADDED, DIR_REMOVED: the folder.
	FileInfo info;
};

// The changes from one state to the next, by GUID: an asset at a new path moved (its sidecar went
// with it), one whose file, sidecar, runtimes or parameters differ changed. Folders that vanished
// while their assets reappeared under one new folder moved. Events come in the order of Kind.
class AssetDiff
{
public:
	// withFolders false: folder events are left out (the index of the last session keeps no folders).
	static QVector<AssetEvent> compute(const AssetDatabase &before, const AssetDatabase &after, bool withFolders);
	static bool isChanged(const AssetData &before, const AssetData &after);
};

} // namespace as

#pragma once

#include "ScanProblem.h"

#include <zedaraveri/as/AssetData.h>
#include <zedaraveri/as/GuidHash.h>

#include <Orvanta/OGUID.h>

#include <QHash>
#include <QString>
#include <QVector>

#include <functional>

namespace as
{

// One walk over a data folder: every folder, every file with one stat each, the files sorted into
// asset files (with their sidecar's stamp when there is one) and plain files. No file is opened.
// Hidden entries (names starting with '.') are left out; the runtimes are listed separately.
class FolderWalk
{
public:
	struct Folder
	{
		QString relativePath; // "" for the data folder itself; no trailing '/'
		bool writable = true;
	};
	struct File
	{
		QString relativePath;
		FileStamp stamp;
		// ASSET_TYPE_UNKNOWN for a plain file.
		AssetType type = ASSET_TYPE_UNKNOWN;
		bool writable = true;
		// Asset files only: the sidecar beside it, and whether the folder takes new files.
		bool hasSidecar = false;
		FileStamp sidecar;
		bool folderWritable = true;
	};
	struct Result
	{
		bool ok = true; // false: the data folder itself cannot be read (error says why)
		bool cancelled = false;
		QString error;
		QVector<Folder> folders;
		QVector<File> assetFiles;
		QVector<File> plainFiles;
		QVector<ScanProblem> problems;
	};

	// root: absolute, ending with '/'. cancelled is asked between folders.
	static Result run(const QString &root, const std::function<bool()> &cancelled);

	// Runtime files under root's ".runtimes": GUID -> file name (with extension). Sidecars and names
	// that are no GUID are left out.
	static QHash<Orvanta::OGUID, QString> listRuntimes(const QString &root);
};

} // namespace as

Q_DECLARE_TYPEINFO(as::FolderWalk::Folder, Q_MOVABLE_TYPE);
Q_DECLARE_TYPEINFO(as::FolderWalk::File, Q_MOVABLE_TYPE);

#pragma once

#include <zedaraveri/as/AssetDatabase.h>

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

namespace as
{

// The scan index, "<data>/.editor2/assets.index": every asset (path, size and modification time of
// the file and of its sidecar, GUID, type, flags, parameters, runtimes), so that the next scan reads
// no sidecar that did not change. A binary file ending with a checksum;
// a damaged or foreign index is ignored (the scan then reads every sidecar). See docs/FORMATS.md.
class AssetIndex
{
public:
	static QString path(const QString &root);

	// Receives the assets a batch at a time while the index is read, before the whole is known to
	// be good: a caller that acts on them undoes that when reading fails.
	using Batches = std::function<void(const QVector<Asset> &)>;

	static QByteArray write(const AssetDatabase &database);
	// The assets of the index, under root (plain files and folders are not kept: a scan sees them
	// without reading anything). False, with the reason, for a file that is not a complete index of
	// this version.
	static bool read(const QByteArray &bytes, const QString &root, AssetDatabase *database, QString *error,
		const Batches &batches = Batches());

	static bool save(const AssetDatabase &database, QString *error);
	static bool load(const QString &root, AssetDatabase *database, QString *error, const Batches &batches = Batches());
};

} // namespace as

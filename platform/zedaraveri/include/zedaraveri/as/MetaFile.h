#pragma once

#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Collection.h>

#include <Orvanta/OGUID.h>

#include <QByteArray>
#include <QString>
#include <QVector>

namespace as
{

// The version of the asset format new sidecars are written with.
extern const QString ASSET_VERSION; // "3.4.0.2"

// A generated runtime as its asset's sidecar lists it.
struct MetaRuntime
{
	Orvanta::OGUID guid;
	int type = RUNTIME_TYPE_NONE;
	bool primary = false;
	// The runtime file's extension, without the dot ("texture").
	QString extension;
	QString name;
	Collection custom;

	friend bool operator==(const MetaRuntime &a, const MetaRuntime &b);
};

// The content of an asset's sidecar (X.meta).
struct MetaData
{
	Orvanta::OGUID guid;
	int type = ASSET_TYPE_UNKNOWN;
	QString version = ASSET_VERSION;
	Collection importParameters;
	// Custom parameters of the source runtime (the asset file itself).
	Collection sourceCustom;
	QVector<MetaRuntime> runtimes;
};

// The content of a runtime file's sidecar.
struct RuntimeMetaData
{
	Orvanta::OGUID guid;
	Orvanta::OGUID assetGuid;
	int type = RUNTIME_TYPE_NONE;
	// The asset file, relative to the data folder (for people reading the file).
	QString source;
};

// Reads and writes the two sidecar formats (JSON, UTF-8; see docs/FORMATS.md).
class MetaFile
{
public:
	static QByteArray write(const MetaData &meta);
	// False, with the reason, for anything but a well-formed sidecar: not JSON, not an object, a
	// missing or invalid GUID, a field of the wrong kind. *meta is changed only on success.
	static bool read(const QByteArray &bytes, MetaData *meta, QString *error);

	static QByteArray write(const RuntimeMetaData &meta);
	static bool read(const QByteArray &bytes, RuntimeMetaData *meta, QString *error);
};

} // namespace as

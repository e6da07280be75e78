#pragma once

#include <zedaraveri/as/AssetData.h>
#include <zedaraveri/as/MetaFile.h>

#include <memory>

namespace as
{

// Conversions between what a sidecar holds and the published asset record.
class AssetRecords
{
public:
	// root ends with '/'; relativePath is the asset file's path below it. The source runtime is added
	// in front of the sidecar's runtimes. A type outside the enumeration makes an unknown asset.
	static std::shared_ptr<AssetData> make(const QString &root, const QString &relativePath, const MetaData &meta,
		const FileStamp &file, const FileStamp &metaStamp, int flags);
	static MetaData meta(const AssetData &data);
	// Whether a stored type number is one of AssetType's values.
	static bool isKnownType(int type);
	// The extension of a generated runtime's file ("texture").
	static QString runtimeExtension(const Runtime &runtime);
	// Flags that follow from where the file lies ("core/", "editor2/") and whether it can be written.
	static int pathFlags(const QString &relativePath, bool writable);
	// One stat of the file; an invalid stamp when it cannot be read.
	static FileStamp stamp(const QString &path);
};

} // namespace as

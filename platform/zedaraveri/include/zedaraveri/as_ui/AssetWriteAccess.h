#pragma once

#include <QCoreApplication>
#include <QString>

namespace as
{

class Asset;

// Whether the browser may change an asset's files: read-only and core assets are neither renamed
// nor deleted, whichever way the user asks.
class AssetWriteAccess
{
	Q_DECLARE_TR_FUNCTIONS(as::AssetWriteAccess)

public:
	static bool isWritable(const Asset &asset);
	// Why the asset cannot be renamed, naming it by relativePath; empty when it can.
	static QString renameRefusal(const Asset &asset, const QString &relativePath);
};

} // namespace as

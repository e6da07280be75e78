#include <zedaraveri/as_ui/AssetWriteAccess.h>

#include <zedaraveri/as/Asset.h>

namespace as
{

bool AssetWriteAccess::isWritable(const Asset &asset)
{
	return !asset.isReadOnly() && !asset.isCore();
}

QString AssetWriteAccess::renameRefusal(const Asset &asset, const QString &relativePath)
{
	return isWritable(asset) ? QString() : tr("%1 cannot be renamed: the editor cannot write it.").arg(relativePath);
}

} // namespace as

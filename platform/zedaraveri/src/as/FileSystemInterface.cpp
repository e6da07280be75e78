#include <zedaraveri/as/FileSystemInterface.h>

#include <zedaraveri/as/Asset.h>

namespace as
{

FileSystemInterface::~FileSystemInterface() = default;

void FileSystemInterface::addAssets(const QVector<Asset> &assets)
{
	for (const Asset &asset : assets)
		addAsset(asset);
}

void FileSystemInterface::addPlainFiles(const QString &, const QStringList &)
{
}

void FileSystemInterface::removePlainFiles(const QStringList &)
{
}

} // namespace as

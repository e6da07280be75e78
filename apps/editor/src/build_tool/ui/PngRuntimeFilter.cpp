#include "build_tool/ui/PngRuntimeFilter.h"

#include <zedaraveri/as/AssetType.h>

#include <Orvanta/FileSystem.h>

#include <QFileInfo>
#include <QString>

namespace build
{

PngRuntimeFilter::PngRuntimeFilter()
	: as::AssetFilter(Orvanta::Vector<int>{as::ASSET_TYPE_TEXTURE})
{
}

bool PngRuntimeFilter::isAcceptableAsset(const Orvanta::OGUID &guid, int) const
{
	// The GUID's own file: its "guid://" path names no file type.
	const QString path = QString::fromUtf8(Orvanta::FileSystem::getVirtualPath(guid).get());
	return QFileInfo(path).suffix().toLower() == QLatin1String("png");
}

std::shared_ptr<as::AssetFilter> make_png_runtime_filter()
{
	return std::make_shared<PngRuntimeFilter>();
}

} // namespace build

#include <zedaraveri/as/AssetProjectPath.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/FileSystem.h>

namespace as
{

QString projectRelativePath(const Orvanta::OGUID &guid)
{
	if (guid.isEmpty())
		return {};
	if (AssetManager *assets = depr::g.assetManager)
	{
		QString path = assets->filePath(guid);
		if (path.isEmpty())
			path = assets->filePath(assets->assetGUIDByRuntimeGUID(guid));
		const QString root = assets->rootPath();
		if (!path.isEmpty())
			return !root.isEmpty() && path.startsWith(root) ? path.mid(root.size()) : path;
	}
	// Files of mounted packages and extra folders have no asset; the engine still knows their path.
	return QString::fromUtf8(Orvanta::FileSystem::getVirtualPath(guid).get());
}

} // namespace as

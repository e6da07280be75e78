#include <build_tool_core/content/StartupGuid.h>

#include <zedaraveri/engine/EngineFileSystem.h>
#include <zedaraveri/fs/Paths.h>

#include <Orvanta/FileSystem.h>

namespace build
{

Orvanta::OGUID resolve_startup_guid(const Orvanta::OGUID &guid)
{
	if (guid.isEmpty())
		return {};
	Orvanta::OGUID asset = guid;
	if (const engine::EngineFileSystem *fileSystem = engine::EngineFileSystem::instance())
	{
		const Orvanta::OGUID owner = fileSystem->getAssetGUID(guid);
		if (!owner.isEmpty())
			asset = owner;
	}
	return Orvanta::FileSystem::isFileExist(asset) ? asset : Orvanta::OGUID();
}

QString startup_data_path(const Orvanta::OGUID &resolved)
{
	if (resolved.isEmpty())
		return {};
	// The file's place in the data tree; a file known only by its GUID has none to name.
	const QString path = fs::relDataPath(QString::fromUtf8(Orvanta::FileSystem::getVirtualPath(resolved).get()));
	if (path.isEmpty() || Orvanta::FileSystem::isGUIDPath(path.toUtf8().constData()))
		return {};
	return path;
}

} // namespace build

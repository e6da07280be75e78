#include <packages/PackageImport.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Log.h>

namespace pkg
{

void import_package_by_guid(as::AssetManager *assetManager, Thumbnails *thumbnails, QMainWindow *mainWindow,
	const Orvanta::OGUID &runtimeGuid, std::function<void()> closeEditor)
{
	Q_UNUSED(assetManager);
	Q_UNUSED(thumbnails);
	Q_UNUSED(mainWindow);
	Q_UNUSED(closeEditor);
	const Orvanta::String path = Orvanta::FileSystem::getAbsolutePath(runtimeGuid);
	if (path.empty())
	{
		Orvanta::Log::error("Packages: no package file for GUID %s\n", runtimeGuid.makeString().get());
		return;
	}
	Orvanta::Log::warning("Packages: importing \"%s\" is not available yet\n", path.get());
}

} // namespace pkg

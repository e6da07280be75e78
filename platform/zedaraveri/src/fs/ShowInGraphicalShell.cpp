#include <zedaraveri/fs/ShowInGraphicalShell.h>

#include <Orvanta/Log.h>

#include <os/FileManager.h>

namespace fs
{

void showInGraphicalShell(const QString &path)
{
	if (!os::showInFileManager(path))
		Orvanta::Log::warning("Cannot show \"%s\" in the file manager\n", path.toUtf8().constData());
}

} // namespace fs

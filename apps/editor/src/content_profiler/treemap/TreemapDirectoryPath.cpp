#include "content_profiler/treemap/TreemapDirectoryPath.h"

#include <zedaraveri/core/Paths.h>

namespace widgets
{

QString parentDirectory(const QString &path)
{
	// getDirectoryPath keeps the trailing '/', and gives a folder ending with '/' back unchanged:
	// without it, the next step reaches the parent.
	QString dir = core::getDirectoryPath(path);
	while (dir.size() > 1 && dir.endsWith(QLatin1Char('/')))
		dir.chop(1);
	return dir;
}

} // namespace widgets

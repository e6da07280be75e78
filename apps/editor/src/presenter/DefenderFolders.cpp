#include "DefenderFolders.h"

#include <zedaraveri/core/Paths.h>

namespace OrvantaEditor
{

QStringList defender_folders(const QString &project_file_path, const QString &data_path, const QStringList &mount_paths)
{
	const QString project_folder = core::getDirectoryPath(project_file_path);
	QStringList folders{project_folder};
	if (!core::isNestedPath(project_folder, data_path))
		folders.append(data_path);
	folders.append(mount_paths);
	return folders;
}

} // namespace OrvantaEditor

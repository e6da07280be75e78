#include "build_tool/model/BuildFolderCheck.h"

#include <build_tool_core/DirPath.h>
#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/OutputFolder.h>

#include <zedaraveri/core/Paths.h>

#include <QCoreApplication>

namespace build
{

QString build_folder_refusal(const QString &folder, const QString &projectName, const EngineInfo &engine)
{
	const QString dir = to_dir_path(folder);
	if (!engine.data_path.isEmpty() && !dir.isEmpty()
		&& core::isNestedPath(canonical_path(engine.data_path), canonical_path(dir)))
	{
		return QCoreApplication::translate("build::Window",
			"Build Folder cannot be set to the current data directory, or any of its subdirectories.\n"
			"Please choose another location.");
	}
	const bool nameUsable = !projectName.isEmpty() && project_name_refusal(projectName).isEmpty();
	const QString output = nameUsable ? output_folder_path(dir, projectName) : dir;
	return output_folder_refusal(output, engine, nullptr);
}

} // namespace build

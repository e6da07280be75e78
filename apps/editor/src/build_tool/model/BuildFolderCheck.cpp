#include "build_tool/model/BuildFolderCheck.h"

#include <build_tool_core/DirPath.h>
#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/OutputFolder.h>

#include <zedaraveri/core/FileName.h>
#include <zedaraveri/core/Paths.h>

#include <QCoreApplication>

namespace build
{

QString build_folder_name(const QString &projectName)
{
	return core::convertToValidFileName(projectName, QString());
}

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
	const QString name = build_folder_name(projectName);
	const bool nameUsable = !name.isEmpty() && project_name_refusal(name).isEmpty();
	const QString output = nameUsable ? output_folder_path(dir, name) : dir;
	return output_folder_refusal(output, engine, nullptr);
}

} // namespace build

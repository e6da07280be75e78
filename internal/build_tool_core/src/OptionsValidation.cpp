#include <build_tool_core/OptionsValidation.h>

#include <build_tool_core/BuildChoices.h>
#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/EnumKeys.h>
#include <build_tool_core/OutputFolder.h>
#include <build_tool_core/ProjectInfo.h>
#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/SdkCheck.h>
#include <build_tool_core/UserOptions.h>

#include "BuildToolText.h"

#include <QFile>

namespace build
{

namespace
{

// The first problem of the options, or "".
QString first_problem(const UserOptions &options, const EngineInfo &engine, const ProjectInfo *project,
	bool skip_application_files)
{
	if (options.name.isEmpty())
		return BuildTool::tr("Please set the Project Name.");
	const QString name_refusal = project_name_refusal(options.name);
	if (!name_refusal.isEmpty())
		return name_refusal;
	if (options.path.isEmpty())
		return BuildTool::tr("Please set the Build Folder.");
	const QString folder_refusal =
		output_folder_refusal(output_folder_path(options.path, options.name), engine, project);
	if (!folder_refusal.isEmpty())
		return folder_refusal;

	const bool sdk_usable = project && check_sdk(project->sdk_path, project->edition, options.os);

	if (options.config == BuildConfiguration::Development && options.binary == Binary::Release)
		return BuildTool::tr("[Build Tool] The Development configuration can use Debug or Development binaries.");
	if (options.config == BuildConfiguration::Release && options.binary != Binary::Release)
		return BuildTool::tr("[Build Tool] The Release configuration can use only Release binaries.");

	if (!sdk_usable)
	{
		if (options.binary != engine.binary)
		{
			return BuildTool::tr("SDK is not available and the requested binary (%1) is not equal to current (%2).")
				.arg(enum_key(options.binary), enum_key(engine.binary));
		}
		const QString configuration = configuration_refusal(options.config, engine, sdk_usable);
		if (!configuration.isEmpty())
			return configuration;
	}
	// Collection copies the engine library of this precision and fails without it.
	const QString precision = precision_refusal(options.precision, options.os, engine, project, sdk_usable);
	if (!precision.isEmpty())
		return precision;

	if (skip_application_files)
		return QString();

	const RequiredBinaries required = required_binaries(options.config, options.binary, sdk_usable);
	if (!required.release && !required.development && !required.debug)
		return BuildTool::tr("[Internal error] There is no any application file.");
	const struct
	{
		bool needed;
		const QString &file;
		const char *label;
	} files[] = {
		{required.release, options.main_release, QT_TRANSLATE_NOOP("BuildTool", "Release")},
		{required.development, options.main_dev, QT_TRANSLATE_NOOP("BuildTool", "Development")},
		{required.debug, options.main_debug, QT_TRANSLATE_NOOP("BuildTool", "Debug")},
	};
	for (const auto &file : files)
	{
		if (!file.needed)
			continue;
		QString problem;
		if (file.file.isEmpty())
			problem = BuildTool::tr("The application file is empty.");
		else if (!QFile::exists(file.file))
			problem = BuildTool::tr("The application file doesn't exist (%1).").arg(file.file);
		else
			continue;
		return BuildTool::tr("%1\nPlease set a valid executable file (%2).").arg(problem, BuildTool::tr(file.label));
	}
	return QString();
}

} // namespace

bool validate_options(const UserOptions &options, const EngineInfo &engine, const ProjectInfo *project,
	bool skip_application_files, QString &title, QString &text)
{
	title = BuildTool::tr("Error");
	text = first_problem(options, engine, project, skip_application_files);
	return text.isEmpty();
}

} // namespace build

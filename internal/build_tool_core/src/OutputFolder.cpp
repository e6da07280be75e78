#include <build_tool_core/OutputFolder.h>

#include <build_tool_core/DirPath.h>
#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/ProjectInfo.h>

#include <zedaraveri/core/Paths.h>

#include "BuildToolText.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

namespace build
{

namespace
{

struct ProtectedFolder
{
	QString path;
	// The whole refusal, with the output folder as %1 and this folder as %2.
	QString refusal;
};

QString parent_folder(const QString &folder)
{
	return folder.isEmpty() ? QString() : QDir::cleanPath(folder + QStringLiteral("/.."));
}

bool strictly_inside(const QString &folder, const QString &path)
{
	return path != folder && core::isNestedPath(folder, path);
}

// The system's folder that holds the (canonical) output folder, or empty: every folder of the top
// level (its sub-folders, such as /tmp's or /home's, stay free), and the system's own trees whole.
QString system_folder_holding(const QString &output, const QString &home)
{
	// The temporary folder is the user's to use, even where it lies inside a system tree.
	const QString temp = canonical_path(QDir::tempPath());
	if (temp != QLatin1String("/") && !core::isNestedPath(temp, home) && strictly_inside(temp, output))
		return QString();
	if (output.count(QLatin1Char('/')) == 1)
		return output;
	// Inside home the home rules decide, also where home lies in a system tree (/root, /var/lib/...).
	if (strictly_inside(home, output))
		return QString();
	static const char *const system_trees[] = {"/bin", "/boot", "/dev", "/etc", "/lib", "/lib32", "/lib64", "/libx32",
		"/proc", "/root", "/run", "/sbin", "/snap", "/sys", "/usr", "/var"};
	QString outermost;
	for (const char *tree : system_trees)
	{
		const QString path = canonical_path(QLatin1String(tree));
		if (core::isNestedPath(path, output) && (outermost.isEmpty() || path.size() < outermost.size()))
			outermost = path;
	}
	return outermost;
}

// The private folder of home that holds the (canonical) output folder, or empty: its hidden folders
// (keys, settings) and the user's standard folders, each with everything below it.
QString private_home_folder_holding(const QString &output, const QString &home)
{
	if (home == QLatin1String("/"))
		return QString();
	if (strictly_inside(home, output))
	{
		const QString first = output.mid(home.size() + 1).section(QLatin1Char('/'), 0, 0);
		if (first.startsWith(QLatin1Char('.')))
			return home + QLatin1Char('/') + first;
	}
	// Where the desktop says they are, and under their usual names in case it names them otherwise.
	QStringList standard;
	for (const QStandardPaths::StandardLocation location :
		{QStandardPaths::DesktopLocation, QStandardPaths::DocumentsLocation, QStandardPaths::DownloadLocation,
			QStandardPaths::PicturesLocation, QStandardPaths::MusicLocation, QStandardPaths::MoviesLocation})
		standard << QStandardPaths::writableLocation(location);
	for (const char *name : {"Desktop", "Documents", "Downloads", "Pictures", "Music", "Videos"})
		standard << home + QLatin1Char('/') + QLatin1String(name);
	for (const QString &folder : qAsConst(standard))
	{
		if (folder.isEmpty())
			continue;
		// A standard folder switched off points at home itself, which holds ordinary folders; one
		// that is a link elsewhere is protected where it leads.
		const QString path = canonical_path(QFileInfo(folder).absoluteFilePath());
		if (!core::isNestedPath(path, home) && core::isNestedPath(path, output))
			return path;
	}
	return QString();
}

} // namespace

QString output_folder_path(const QString &build_folder, const QString &project_name)
{
	if (build_folder.isEmpty() || project_name.isEmpty())
		return QString();
	return to_dir_path(build_folder) + project_name + QLatin1Char('/');
}

QString project_name_refusal(const QString &project_name)
{
	if (project_name == QLatin1String(".") || project_name == QLatin1String("..")
		|| project_name.contains(QLatin1Char('/')) || project_name.contains(QLatin1Char('\\')))
	{
		return BuildTool::tr(
			"The Project Name is the name of the build's folder: it cannot be \".\" or \"..\" or contain "
			"\"/\" or \"\\\".\nPlease set another Project Name.");
	}
	return QString();
}

QString output_folder_refusal(const QString &output_folder, const EngineInfo &engine, const ProjectInfo *project)
{
	if (output_folder.isEmpty())
		return BuildTool::tr("Please set the Build Folder.");
	if (QDir::isRelativePath(output_folder))
		return BuildTool::tr("The Build Folder must be an absolute path.\nPlease choose another location.");

	// Emptying a link would empty the folder it points to.
	const QString given = QDir::cleanPath(output_folder);
	if (given != QLatin1String("/") && QFileInfo(given).isSymLink())
	{
		return BuildTool::tr(
			"The output folder (%1) is a symbolic link, and a build empties its output folder first: it "
			"would empty the folder the link points to.\nPlease choose another location.")
			.arg(output_folder);
	}

	const QString output = canonical_path(output_folder);
	const QString home = canonical_path(QDir::homePath());
	if (output == QLatin1String("/") || core::isNestedPath(output, home))
	{
		return BuildTool::tr(
			"The output folder (%1) is the file system root or holds the home folder, and a build empties "
			"its output folder first.\nPlease choose another location.")
			.arg(output_folder);
	}
	const QString system = system_folder_holding(output, home);
	if (!system.isEmpty())
	{
		return BuildTool::tr(
			"The output folder (%1) is or lies inside a folder of the system (%2), and a build empties "
			"its output folder first.\nPlease choose another location.")
			.arg(output_folder, system);
	}
	const QString personal = private_home_folder_holding(output, home);
	if (!personal.isEmpty())
	{
		return BuildTool::tr("The output folder (%1) is or lies inside a private folder of home (%2), and a build "
							 "empties its output folder first.\nPlease choose another location.")
			.arg(output_folder, personal);
	}

	const QString data = engine.data_path.isEmpty() ? QString() : canonical_path(engine.data_path);
	if (!data.isEmpty() && core::isNestedPath(data, output))
	{
		return BuildTool::tr("Build Folder cannot be set to the current data directory, or any of its subdirectories.\n"
							 "Please choose another location.");
	}

	// Innermost first: a folder the output lies in names the problem better than one it holds.
	const QString overlapsProject
		= BuildTool::tr("The output folder (%1) overlaps the project folder (%2), and a "
						"build empties its output folder first.\nPlease choose another location.");
	const ProtectedFolder folders[] = {
		{engine.data_path, BuildTool::tr("The output folder (%1) overlaps the data directory (%2), and a build empties "
										 "its output folder first.\nPlease choose another location.")},
		{engine.binaries_path,
			BuildTool::tr("The output folder (%1) overlaps the engine binaries folder (%2), and a "
						  "build empties its output folder first.\nPlease choose another location.")},
		{project ? project->sdk_path : QString(), BuildTool::tr("The output folder (%1) overlaps the SDK folder (%2), "
																"and a build empties its output folder first.\nPlease "
																"choose another location.")},
		{parent_folder(engine.binaries_path), overlapsProject},
		{parent_folder(engine.data_path), overlapsProject},
	};
	for (const bool inside : {true, false})
	{
		for (const ProtectedFolder &folder : folders)
		{
			if (folder.path.isEmpty())
				continue;
			const QString path = canonical_path(QFileInfo(folder.path).absoluteFilePath());
			if (inside ? core::isNestedPath(path, output) : core::isNestedPath(output, path))
			{
				return folder.refusal.arg(output_folder, path);
			}
		}
	}
	return QString();
}

QString canonical_path(const QString &absolute_path)
{
	QString existing = QDir::cleanPath(absolute_path);
	QStringList missing;
	while (!QFileInfo::exists(existing))
	{
		const int slash = existing.lastIndexOf(QLatin1Char('/'));
		if (slash < 0)
			return QDir::cleanPath(absolute_path);
		missing.prepend(existing.mid(slash + 1));
		existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
	}
	QString resolved = QFileInfo(existing).canonicalFilePath();
	if (resolved.isEmpty())
		resolved = existing;
	if (missing.isEmpty())
		return resolved;
	return QDir::cleanPath(resolved + QLatin1Char('/') + missing.join(QLatin1Char('/')));
}

} // namespace build

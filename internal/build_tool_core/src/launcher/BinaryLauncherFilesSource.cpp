#include <build_tool_core/launcher/BinaryLauncherFilesSource.h>

#include <build_tool_core/BinaryNames.h>
#include <build_tool_core/TargetPath.h>
#include <build_tool_core/launcher/AppConfig.h>
#include <build_tool_core/launcher/IconFile.h>
#include <build_tool_core/pipeline/PostOperationQueue.h>
#include <build_tool_core/sources/DirectoryFiles.h>

#include <zedaraveri/core/ProgressListener.h>

#include "TempFile.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>

namespace build
{

namespace
{

bool missing(const QString &path)
{
	qCritical().noquote() << QStringLiteral("[Build Tool] File doesn't exist (%1).").arg(path);
	return false;
}

} // namespace

BinaryLauncherFilesSource::BinaryLauncherFilesSource(const BinaryLauncherSettings &settings)
	: settings_(settings)
{
}

BinaryLauncherFilesSource::~BinaryLauncherFilesSource() = default;

void BinaryLauncherFilesSource::set_executables(const QString &debug, const QString &development, const QString &release)
{
	debug_executable_ = debug;
	development_executable_ = development;
	release_executable_ = release;
}

QString BinaryLauncherFilesSource::launcher_file_name() const
{
	return settings_.launcher_name + exe_suffix(settings_.system);
}

QStringList BinaryLauncherFilesSource::qt_libraries(System system)
{
	QStringList modules{QStringLiteral("Core"), QStringLiteral("Gui"), QStringLiteral("Widgets")};
	// The X11 platform plugin's own libraries: its dependencies are looked up beside the launcher too.
	if (system == System::Linux)
		modules << QStringLiteral("XcbQpa") << QStringLiteral("DBus");
	QStringList files;
	for (const QString &module : qAsConst(modules))
		files << (system == System::Linux ? QStringLiteral("libQt5%1.so.5").arg(module) : QStringLiteral("Qt5%1.dll").arg(module));
	return files;
}

QStringList BinaryLauncherFilesSource::qt_plugin_folders(System system)
{
	QStringList folders{QStringLiteral("platforms")};
	if (system == System::Windows)
		folders << QStringLiteral("styles");
	return folders;
}

bool BinaryLauncherFilesSource::add_required(const QString &file, FileList &out) const
{
	const QString path = settings_.source_dir + file;
	if (!QFile::exists(path))
		return missing(path);
	out.append({path, settings_.target_dir + file});
	return true;
}

bool BinaryLauncherFilesSource::collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out)
{
	listener->setDescription(tr("Preparing Launcher files (GUI)."));
	const System system = settings_.system;
	if (!is_safe_path_part(settings_.launcher_name))
	{
		qCritical().noquote() << QStringLiteral("[Build Tool] The launcher name (%1) cannot name a file of the build.")
									 .arg(settings_.launcher_name);
		return false;
	}

	QString program = settings_.source_dir + binary_executable_name(system, true, true, QStringLiteral("ApplicationLauncher"));
	if (!QFile::exists(program) && settings_.sdk_edition == SDKEdition::Unknown && !settings_.not_debug)
		program = settings_.source_dir + binary_executable_name(system, false, true, QStringLiteral("ApplicationLauncher"));
	if (!QFile::exists(program))
	{
		qCritical().noquote() << QStringLiteral("[Build Tool] Required file doesn't exist (%1).").arg(program);
		return false;
	}
	const QString copy = copy_to_temp_file(settings_.temp_dir, QStringLiteral("ApplicationLauncher"), exe_suffix(system), program);
	if (copy.isEmpty())
	{
		qCritical().noquote() << QStringLiteral("[Build Tool] [Internal error] cannot copy this file (%1).").arg(program);
		return false;
	}
	queue->push([copy] { QFile::remove(copy); });
	if (system == System::Windows && !icon_file_.isEmpty())
	{
		if (const std::optional<IcoFile> icon = read_ico(icon_file_))
			replace_icon_resource(copy, QStringLiteral("APPICON"), 1033, *icon);
	}
	out.append({copy, settings_.target_dir + launcher_file_name()});

	AppConfig config;
	config.name = settings_.app_name;
	config.release = release_executable_;
	config.dev = development_executable_;
	config.debug = debug_executable_;
	config.banner = settings_.banner;
	config.app_icon = settings_.app_icon;
	config.args = settings_.arguments.fixed_args;
	config.params = settings_.arguments.params;
	config.binary = settings_.binary;
	config.sdk_edition = settings_.sdk_edition;
	config.build = settings_.configuration;
	const QString config_file = write_temp_file(settings_.temp_dir, QStringLiteral("appconfig"), QString(), write_app_config(config));
	if (config_file.isEmpty())
	{
		qCritical("[Build Tool] Cannot create a temporary file (gui config).");
		return false;
	}
	queue->push([config_file] { QFile::remove(config_file); });
	out.append({config_file, settings_.target_dir + launcher_file_name() + QStringLiteral(".lconfig")});

	if (system == System::Windows)
	{
		for (const QString &runtime : {QStringLiteral("msvcp140.dll"), QStringLiteral("vcruntime140.dll")})
		{
			QString path = settings_.source_dir + runtime;
			if (!QFile::exists(path))
				path = settings_.source_dir + QStringLiteral("x64/") + runtime;
			if (!QFile::exists(path))
				return missing(settings_.source_dir + runtime);
			out.append({path, settings_.target_dir + runtime});
		}
	}

	for (const QString &file : qt_libraries(system))
		if (!add_required(file, out))
			return false;
	for (const QString &folder : qt_plugin_folders(system))
		if (!add_directory_files(settings_.source_dir + folder, settings_.target_dir + folder, true, out))
			return false;
	return listener->setValue(1, 1);
}

} // namespace build

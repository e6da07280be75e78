#include <build_tool_core/executables/ExeSourceFactory.h>

#include <build_tool_core/ProjectInfo.h>
#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/content/StartupGuid.h>
#include <build_tool_core/executables/CSharpFilesSource.h>
#include <build_tool_core/executables/ExeCombiner.h>
#include <build_tool_core/executables/MainExeFilesSource.h>
#include <build_tool_core/launcher/BinaryLauncherFilesSource.h>
#include <build_tool_core/launcher/LauncherArguments.h>
#include <build_tool_core/launcher/ScriptLauncherFilesSource.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>

#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/fs/Paths.h>

#include <QDir>

namespace build
{

namespace
{

// Where a startup file (banner, icon) lies inside the build; "" when it gives no data-relative path.
QString data_target(const BuildPaths &paths, const Orvanta::OGUID &resolved)
{
	const QString path = startup_data_path(resolved);
	return path.isEmpty() ? QString() : paths.data_dir + path;
}

std::unique_ptr<ExeCombiner> make_combiner(const BuildEnvironment &env, const QString &icon_image, const QString &icon_target)
{
	const UserOptions &options = env.options;
	const BuildPaths &paths = env.paths;
	const RequiredBinaries &binaries = env.binaries;
	const LauncherArguments arguments = make_launcher_parameters(options, paths);

	if (options.launcher == Launcher::BinaryFile)
	{
		BinaryLauncherSettings settings;
		settings.source_dir = paths.bin_path;
		settings.app_name = options.name;
		settings.target_dir = QString();
		settings.banner = data_target(paths, resolve_startup_guid(options.banner));
		settings.app_icon = icon_target;
		settings.launcher_name = options.name;
		settings.temp_dir = QDir::tempPath();
		settings.arguments = arguments;
		settings.not_debug = binaries.release || binaries.development;
		settings.binary = options.binary;
		settings.configuration = options.config;
		settings.system = options.os;
		settings.sdk_edition = env.project ? env.project->edition : SDKEdition::Unknown;
		return std::make_unique<ExeCombiner>(
			std::make_unique<BinaryLauncherFilesSource>(settings), QDir::tempPath(), icon_image);
	}

	const auto script = [&](const QString &name) {
		return std::make_unique<ScriptLauncherFilesSource>(name, paths.bin_dir, QString(), arguments, options.os);
	};
	std::unique_ptr<ScriptLauncherFilesSource> release;
	std::unique_ptr<ScriptLauncherFilesSource> development;
	std::unique_ptr<ScriptLauncherFilesSource> debug;
	if (binaries.release)
	{
		release = script(options.name);
	}
	else
	{
		const bool both = binaries.development && binaries.debug;
		if (binaries.development)
			development = script(both ? options.name + QStringLiteral("_development") : options.name);
		if (binaries.debug)
			debug = script(both ? options.name + QStringLiteral("_debug") : options.name);
	}
	return std::make_unique<ExeCombiner>(std::move(release), std::move(development), std::move(debug), QDir::tempPath(), icon_image);
}

} // namespace

ExeSourceFactory::ExeSourceFactory(cs::Manager *manager)
	: manager_(manager)
{
}

ExeSourceFactory::~ExeSourceFactory() = default;

std::unique_ptr<FilesSource> ExeSourceFactory::create(const BuildEnvironment &env)
{
	const UserOptions &options = env.options;
	const BuildPaths &paths = env.paths;
	const RequiredBinaries &binaries = env.binaries;

	QString icon_image;
	QString icon_target;
	if (!options.icon.isEmpty())
	{
		const Orvanta::OGUID icon = resolve_startup_guid(options.icon);
		icon_image = fs::realPath(icon);
		// An icon that does not resolve names no file in the build, like a banner that does not.
		icon_target = data_target(paths, icon);
	}
	std::unique_ptr<ExeCombiner> combiner = make_combiner(env, icon_image, icon_target);

	if (manager_ && manager_->initialized())
	{
		const QString project = manager_->getProjectPath();
		const QString output = manager_->getBinaryPath();
		const auto csharp = [&](const QString &library_dir, bool non_debug) {
			return std::make_unique<CSharpFilesSource>(project, output, options.precision, options.os, paths.bin_path,
				library_dir, paths.bin_dir, non_debug);
		};
		if (binaries.release)
			combiner->set_release_provider(csharp(paths.bin_path, true));
		if (binaries.development)
			combiner->set_development_provider(
				csharp(paths.development_bin_path.isEmpty() ? paths.bin_path : paths.development_bin_path, true));
		if (binaries.debug)
			combiner->set_debug_provider(csharp(paths.bin_path, false));
	}
	else
	{
		if (binaries.release)
			combiner->set_release_provider(std::make_unique<MainExeFilesSource>(options.main_release, paths.bin_dir));
		if (binaries.development)
			combiner->set_development_provider(std::make_unique<MainExeFilesSource>(options.main_dev, paths.bin_dir));
		if (binaries.debug)
			combiner->set_debug_provider(std::make_unique<MainExeFilesSource>(options.main_debug, paths.bin_dir));
	}
	return combiner;
}

} // namespace build

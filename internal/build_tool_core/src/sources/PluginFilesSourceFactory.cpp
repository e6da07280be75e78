#include <build_tool_core/sources/PluginFilesSourceFactory.h>

#include <build_tool_core/ProjectInfo.h>
#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>
#include <build_tool_core/sources/PluginName.h>

namespace build
{

QVector<PluginRecord> PluginFilesSourceFactory::records(const ProjectInfo *project, bool sdk_usable)
{
	QVector<PluginRecord> records;
	if (!project)
		return records;
	for (const QString &name : project->plugins)
	{
		const QString base = name + QStringLiteral("_plugin");
		const QString folder = QStringLiteral("plugins/Orvanta/") + plugin_short_name(base) + QLatin1Char('/');
		records.append({folder, folder, base});
	}
	const QString ig_target = QStringLiteral("plugins/Orvanta/IG/");
	const QString ig_source =
		sdk_usable ? QStringLiteral("../utils/project/template/ig/bin/plugins/Orvanta/IG/") : ig_target;
	for (const QString &name : project->template_plugins)
		records.append({ig_source, ig_target, name + QStringLiteral("_plugin")});
	return records;
}

std::unique_ptr<FilesSource> PluginFilesSourceFactory::create(const BuildEnvironment &env)
{
	const bool needed = debug_ ? env.binaries.debug : env.binaries.development || env.binaries.release;
	if (!needed)
		return nullptr;
	// The paths carry the SDK's development folder exactly when the SDK is usable.
	QVector<PluginRecord> plugins = records(env.project, !env.paths.development_bin_path.isEmpty());
	if (plugins.isEmpty())
		return nullptr;
	const BinaryNaming naming{env.options.os, env.options.precision, !debug_};
	return std::make_unique<PluginFilesSource>(naming, env.paths.bin_path, env.paths.bin_dir, std::move(plugins));
}

} // namespace build

#include <build_tool_core/content/ContentFilesSourceFactory.h>

#include <build_tool_core/UserOptions.h>
#include <build_tool_core/content/ContentExaminer.h>
#include <build_tool_core/content/ContentFilesSource.h>
#include <build_tool_core/content/EverythingExaminer.h>
#include <build_tool_core/content/StartupGuid.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>

#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/deps/DependenciesWalker.h>

namespace build
{

ContentFilesSourceFactory::ContentFilesSourceFactory(as_deps::DependenciesPresenter *presenter)
	: presenter_(presenter)
{
}

std::unique_ptr<FilesSource> ContentFilesSourceFactory::create(const BuildEnvironment &env)
{
	const UserOptions &options = env.options;
	AssetWildcardList wildcards = options.wildcards;
	wildcards.append({QStringLiteral("core/*"), true, true});

	// Each is resolved once: a resolution asks the file system whether the file is there.
	const Orvanta::OGUID icon = resolve_startup_guid(options.icon);
	Orvanta::Vector<Orvanta::OGUID> startup;
	for (const Orvanta::OGUID &resolved : {resolve_startup_guid(options.world), resolve_startup_guid(options.banner), icon})
		if (!resolved.isEmpty())
			startup.append(resolved);

	std::shared_ptr<const AssetPathExaminer> examiner;
	if (options.delete_unused)
		examiner = std::make_shared<ContentExaminer>(wildcards);
	else
		examiner = std::make_shared<EverythingExaminer>(AssetPathExaminer::Answer{true, true});

	std::unique_ptr<deps::DependenciesWalker> walker =
		presenter_ ? presenter_->createDependenciesWalker(as_deps::DependenciesPresenter::DEPS_WALKER_MODE_ASSETS)
				   : std::make_unique<deps::DependenciesWalker>();

	return std::make_unique<ContentFilesSource>(std::move(walker), env.paths.data_dir, std::move(examiner), startup,
		options.name, startup_data_path(icon), options.content_exclusions,
		options.boot_config);
}

} // namespace build

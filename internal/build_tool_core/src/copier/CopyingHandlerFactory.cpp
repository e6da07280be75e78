#include <build_tool_core/copier/CopyingHandlerFactory.h>

#include <build_tool_core/UserOptions.h>
#include <build_tool_core/copier/CopyingHandler.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>

#include <QDir>

namespace build
{

std::unique_ptr<FilesCopier> CopyingHandlerFactory::create(const BuildEnvironment &env)
{
	const UserOptions &options = env.options;
	auto copier = std::make_unique<CopyingHandler>(options.path, options.pack_enabled, options.exclude_extensions,
		options.exclude_dirs, options.exclude_files);
	// Content targets name the data folder as the project does: its folder name, relative to the
	// project folder above it.
	const QString data_name = QDir(QDir::cleanPath(env.paths.engine_path_2)).dirName();
	copier->set_data_folder(data_name.isEmpty() ? env.paths.data_dir : data_name + QLatin1Char('/'));
	return copier;
}

} // namespace build

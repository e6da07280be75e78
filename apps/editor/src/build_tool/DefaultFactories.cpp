#include "DefaultFactories.h"

#include <build_tool_core/content/ContentFilesSourceFactory.h>
#include <build_tool_core/executables/ExeSourceFactory.h>
#include <build_tool_core/pre_actions/CSBuilderPreActionFactory.h>

namespace build
{

DefaultFactories default_factories(as_deps::DependenciesPresenter *dependencies, cs::Manager *csManager)
{
	DefaultFactories factories;
	factories.pre_actions.push_back(std::make_shared<CSBuilderPreActionFactory>(csManager));
	// The executable comes first: the sources' order is the order of the build's file list.
	factories.files_sources.push_back(std::make_shared<ExeSourceFactory>(csManager));
	factories.files_sources.push_back(std::make_shared<ContentFilesSourceFactory>(dependencies));
	return factories;
}

} // namespace build

#pragma once

#include <memory>
#include <vector>

namespace as_deps { class DependenciesPresenter; }
namespace cs { class Manager; }

namespace build
{

class PreActionFactoryInterface;
class FilesSourceFactoryInterface;

struct DefaultFactories
{
	std::vector<std::shared_ptr<PreActionFactoryInterface>> pre_actions;
	std::vector<std::shared_ptr<FilesSourceFactoryInterface>> files_sources;
};

// The factories every build of the editor uses besides those the build tool makes itself: the C#
// build step and the sources of the executable and of the project's content. Each joins this list
// when the build pipeline that runs it exists.
DefaultFactories default_factories(as_deps::DependenciesPresenter *dependencies, cs::Manager *csManager);

} // namespace build

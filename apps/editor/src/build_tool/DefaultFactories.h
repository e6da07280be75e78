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
// build step (it declines while the C# manager is off) and the sources of the executable and of
// the project's content, in that order. Neither pointer is owned; both must outlive the builds.
DefaultFactories default_factories(as_deps::DependenciesPresenter *dependencies, cs::Manager *csManager);

} // namespace build

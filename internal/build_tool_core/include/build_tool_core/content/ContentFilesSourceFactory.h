#pragma once

#include <build_tool_core/pipeline/FilesSourceFactoryInterface.h>

namespace as_deps
{
class DependenciesPresenter;
}

namespace build
{

// Makes the content source of every build; it never declines. The walker comes from the editor's
// dependencies presenter (none: a walker of nothing, so the build carries only its start files).
class ContentFilesSourceFactory : public FilesSourceFactoryInterface
{
public:
	explicit ContentFilesSourceFactory(as_deps::DependenciesPresenter *presenter);
	std::unique_ptr<FilesSource> create(const BuildEnvironment &env) override;

private:
	as_deps::DependenciesPresenter *presenter_;
};

} // namespace build

#pragma once

#include <build_tool_core/pipeline/FilesSourceFactoryInterface.h>

namespace build
{

// The development engine library, from the SDK's development folder when there is one; declines
// when the build carries no development binaries.
class DevelopmentEngineFilesSourceFactory : public FilesSourceFactoryInterface
{
public:
	std::unique_ptr<FilesSource> create(const BuildEnvironment &env) override;
};

} // namespace build

#pragma once

#include <build_tool_core/pipeline/FilesSourceFactoryInterface.h>

namespace build
{

// The user's copy rules; declines when there is none.
class UserFilesSourceFactory : public FilesSourceFactoryInterface
{
public:
	std::unique_ptr<FilesSource> create(const BuildEnvironment &env) override;
};

} // namespace build

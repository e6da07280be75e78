#pragma once

#include <build_tool_core/pipeline/FilesSourceFactoryInterface.h>

namespace build
{

// The sound library of every build.
class SoundFilesSourceFactory : public FilesSourceFactoryInterface
{
public:
	std::unique_ptr<FilesSource> create(const BuildEnvironment &env) override;
};

} // namespace build

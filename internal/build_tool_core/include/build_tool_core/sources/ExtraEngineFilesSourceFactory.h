#pragma once

#include <build_tool_core/pipeline/FilesSourceFactoryInterface.h>

namespace build
{

// The engine's runtime libraries, core data and caches; without the debug flag for builds that
// carry development or release binaries, with it for builds that carry debug ones.
class ExtraEngineFilesSourceFactory : public FilesSourceFactoryInterface
{
public:
	explicit ExtraEngineFilesSourceFactory(bool debug = false) : debug_(debug) {}
	std::unique_ptr<FilesSource> create(const BuildEnvironment &env) override;

private:
	bool debug_;
};

} // namespace build

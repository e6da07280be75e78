#pragma once

#include <build_tool_core/pipeline/FilesSourceFactoryInterface.h>

namespace build
{

// The release (debug flag off) or debug (on) engine library from bin_path; declines when the build
// does not carry that flavour.
class EngineFilesSourceFactory : public FilesSourceFactoryInterface
{
public:
	explicit EngineFilesSourceFactory(bool debug = false) : debug_(debug) {}
	std::unique_ptr<FilesSource> create(const BuildEnvironment &env) override;

private:
	bool debug_;
};

} // namespace build

#pragma once

#include <build_tool_core/pipeline/FilesSource.h>

#include <memory>

namespace build
{

struct BuildEnvironment;

// Makes a files source for one build, on the GUI thread; empty when this build needs none.
class FilesSourceFactoryInterface
{
public:
	virtual ~FilesSourceFactoryInterface();
	virtual std::unique_ptr<FilesSource> create(const BuildEnvironment &env) = 0;
};

} // namespace build

#pragma once

#include <build_tool_core/pipeline/FilesCopier.h>

#include <memory>

namespace build
{

struct BuildEnvironment;

// Makes the copier of one build, on the GUI thread; empty when it cannot.
class FilesCopierFactoryInterface
{
public:
	virtual ~FilesCopierFactoryInterface();
	virtual std::unique_ptr<FilesCopier> create(const BuildEnvironment &env) = 0;
};

} // namespace build

#pragma once

#include <build_tool_core/pipeline/FilesCopierFactoryInterface.h>

namespace build
{

// The CopyingHandler of every build, from the options' output path, packing flag and exclusions.
class CopyingHandlerFactory : public FilesCopierFactoryInterface
{
public:
	std::unique_ptr<FilesCopier> create(const BuildEnvironment &env) override;
};

} // namespace build

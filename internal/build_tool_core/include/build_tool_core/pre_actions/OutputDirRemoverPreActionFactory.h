#pragma once

#include <build_tool_core/pipeline/PreActionFactoryInterface.h>

namespace build
{

// Makes the OutputDirRemover of every build, for the options' output path.
class OutputDirRemoverPreActionFactory : public PreActionFactoryInterface
{
public:
	std::unique_ptr<PreAction> create(const BuildEnvironment &env) override;
};

} // namespace build

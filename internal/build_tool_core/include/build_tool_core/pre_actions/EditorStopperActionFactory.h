#pragma once

#include <build_tool_core/pipeline/PreActionFactoryInterface.h>

namespace build
{

// Makes the EditorStopper of every build.
class EditorStopperActionFactory : public PreActionFactoryInterface
{
public:
	std::unique_ptr<PreAction> create(const BuildEnvironment &env) override;
};

} // namespace build

#pragma once

#include <build_tool_core/pipeline/PreAction.h>

#include <memory>

namespace build
{

struct BuildEnvironment;

// Makes a pre-action for one build, on the GUI thread; empty when this build needs none.
class PreActionFactoryInterface
{
public:
	virtual ~PreActionFactoryInterface();
	virtual std::unique_ptr<PreAction> create(const BuildEnvironment &env) = 0;
};

} // namespace build

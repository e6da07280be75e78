#pragma once

#include <build_tool_core/pipeline/PreActionFactoryInterface.h>

namespace cs
{
class Manager;
}

namespace build
{

// Makes the CSBuilder of a build while the editor's C# manager is on; declines otherwise.
class CSBuilderPreActionFactory : public PreActionFactoryInterface
{
public:
	// manager: the editor's, not owned; may be null (the factory then always declines).
	explicit CSBuilderPreActionFactory(cs::Manager *manager);
	std::unique_ptr<PreAction> create(const BuildEnvironment &env) override;

private:
	cs::Manager *manager_;
};

} // namespace build

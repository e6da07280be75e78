#pragma once

#include <build_tool_core/pipeline/PreActionFactoryInterface.h>

namespace build
{

class MaterialCompiler;

// Makes the PrecompileShaders of a build whose options ask for it.
class PrecompileShadersPreActionFactory : public PreActionFactoryInterface
{
public:
	// Null: the running engine's materials.
	explicit PrecompileShadersPreActionFactory(std::shared_ptr<MaterialCompiler> materials = nullptr);
	std::unique_ptr<PreAction> create(const BuildEnvironment &env) override;

private:
	std::shared_ptr<MaterialCompiler> materials_;
};

} // namespace build

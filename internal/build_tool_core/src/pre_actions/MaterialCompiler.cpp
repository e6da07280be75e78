#include <build_tool_core/pre_actions/MaterialCompiler.h>

#include <Orvanta/Time.h>

namespace build
{

MaterialCompiler::~MaterialCompiler() = default;

namespace
{

// The engine renders through its CPU renderer, which keeps no render materials or shader caches:
// there is nothing to precompile, and the step only reports its progress.
class EngineMaterialCompiler : public MaterialCompiler
{
public:
	int material_count() override { return 0; }
	void create_render_materials(int) override {}
	void create_shader_cache(int) override {}
	bool is_shaders_compiling() override { return false; }
	void flush_shaders_compiling() override {}
	qint64 time_us() override { return static_cast<qint64>(Orvanta::Time::get()); }
};

} // namespace

std::shared_ptr<MaterialCompiler> engine_material_compiler()
{
	return std::make_shared<EngineMaterialCompiler>();
}

} // namespace build

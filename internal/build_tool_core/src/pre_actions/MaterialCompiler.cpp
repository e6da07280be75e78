#include <build_tool_core/pre_actions/MaterialCompiler.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>
#include <Orvanta/Time.h>

#include <vector>

namespace build
{

MaterialCompiler::~MaterialCompiler() = default;

namespace
{

// The CPU renderer's shader cache is each material's prepared shading state: every material file
// of the project is prepared on the engine's worker, as forced precompilation does in the editor.
class EngineMaterialCompiler : public MaterialCompiler
{
public:
	int material_count() override
	{
		// Taken once: a build compiles the project's materials as they were when it started.
		if (!listed_)
		{
			listed_ = true;
			Orvanta::Vector<Orvanta::OGUID> guids;
			Orvanta::FileSystem::getGUIDsByExtension("mat", guids);
			for (const Orvanta::OGUID &guid : guids)
				paths_.push_back(Orvanta::FileSystem::guidToPath(guid));
			materials_.resize(paths_.size());
		}
		return static_cast<int>(paths_.size());
	}
	void create_render_materials(int index) override
	{
		if (index >= 0 && index < material_count())
			materials_[index] = Orvanta::Materials::createMaterial(paths_[index].get());
	}
	void create_shader_cache(int index) override
	{
		if (index < 0 || index >= material_count())
			return;
		if (!materials_[index])
			create_render_materials(index);
		if (materials_[index])
			materials_[index]->createShaderCache(false);
	}
	bool is_shaders_compiling() override { return Orvanta::Materials::isShadersCompiling(); }
	void flush_shaders_compiling() override { Orvanta::Materials::flushShadersCompiling(); }
	qint64 time_us() override { return static_cast<qint64>(Orvanta::Time::get()); }

private:
	bool listed_ = false;
	std::vector<Orvanta::String> paths_;
	std::vector<Orvanta::Ptr<Orvanta::Material>> materials_;
};

} // namespace

std::shared_ptr<MaterialCompiler> engine_material_compiler()
{
	return std::make_shared<EngineMaterialCompiler>();
}

} // namespace build

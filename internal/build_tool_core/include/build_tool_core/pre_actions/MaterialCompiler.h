#pragma once

#include <QtGlobal>

#include <memory>

namespace build
{

// The engine's materials as the shader precompiler drives them. Every call is made on the GUI
// thread.
class MaterialCompiler
{
public:
	virtual ~MaterialCompiler();
	virtual int material_count() = 0;
	virtual void create_render_materials(int index) = 0;
	virtual void create_shader_cache(int index) = 0;
	virtual bool is_shaders_compiling() = 0;
	virtual void flush_shaders_compiling() = 0;
	// The engine's clock in microseconds.
	virtual qint64 time_us() = 0;
};

// The running engine's materials.
std::shared_ptr<MaterialCompiler> engine_material_compiler();

} // namespace build

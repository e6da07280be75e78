#pragma once

#include <Orvanta/Image.h>
#include <Orvanta/Math.h>
#include <Orvanta/Vector.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Orvanta
{

// What drawing a material takes, made once from its file off the GUI thread: the base colour, its
// albedo texture decoded with its mip chain (level 0 the picture, each next level half the size,
// down to 1 x 1), and its albedo texels per unit of UV area.
struct MaterialShading
{
	String name;
	uint32_t color = 0;
	std::vector<Image> albedo_mips;
	// What the albedo texture's texels are multiplied by when drawn (the albedo colour, inherited
	// through "parent" when unset): color is this times the texture's average. White without mips.
	uint32_t albedo_tint = 0xffffffff;
	// The albedo texture's pixel count times the product of the "uv_scale" (each inherited through
	// "parent" when unset; 1 by default); 0 without an albedo texture or when it is no texture file.
	double texel_scale = 0.0;
	// Every texture it binds, by the path its file names it (each slot once, the nearest material of
	// the parent chain deciding): the textures a frame that draws it needs in video memory.
	std::vector<String> textures;
	// Why the colour is the default grey ("" when it is not).
	String error;
};

class Material;
class Texture;
struct GBuffer;

// What a pass material draws with: the textures it reads, the outputs of the target it draws into,
// and the G-buffer of the render in progress (null outside a Viewport's events).
struct PassIO
{
	const Vector<Ptr<Texture>> &inputs;
	const Vector<Ptr<Texture>> &outputs;
	const GBuffer *gbuffer;
};
using PassFunction = std::function<void(const Material &material, const PassIO &io)>;

// A material file as the renderer uses it. Its shading state is prepared by Materials; until then
// (and after a failed preparation) it draws in the default grey. GUI thread only.
class Material
{
public:
	static constexpr uint32_t DEFAULT_COLOR = 0x9a9a9aff;

	explicit Material(const String &path);
	// One whose GUID is already known (guidOfPath(path)), as a walk over the file system's GUIDs has it.
	Material(const String &path, const OGUID &guid);

	// A pass material: made in code, found by its name (Materials::findManualMaterial), drawn by a
	// function of the engine's over textures instead of over meshes. Its path is its name.
	static Ptr<Material> createPass(const char *name, PassFunction function);
	bool isPass() const { return static_cast<bool>(pass_); }
	// Draws the pass; false for a material that is no pass.
	bool runPass(const PassIO &io) const;

	// The values below come from the material's file and its parents ("parent"), the nearest file
	// deciding; they are read on the calling thread when first asked for, without waiting for the
	// preparation, and read again after Materials::reloadMaterial. What a setter changed stays over
	// the file's values until save() writes it. A file that cannot be read gives no values and one
	// warning. A pass material has no file: it holds what code set.

	// States (integers) and parameters (a number, a list of up to four numbers, or a text
	// expression) by name, as passes read them. A state never set reads 0, a parameter never set 0
	// (all four); findParameter gives -1 for one that neither the files nor code set. Parameters keep
	// the order they were first met (the file's, then its parents', then set in code): their index.
	void setState(const char *name, int value);
	int getState(const char *name) const;
	int findParameter(const char *name) const;
	void setParameterFloat(const char *name, float value);
	float getParameterFloat(const char *name) const;
	void setParameterFloat4(const char *name, const Math::vec4 &value);
	Math::vec4 getParameterFloat4(const char *name) const;
	// An expression ("vec3(0.00,1.25,-0.50)") is kept and saved as text; the parameter's numbers stay
	// what they were. A float setter makes it a number again. "" for a parameter that is no expression.
	void setParameterExpression(int index, const char *text);
	String getParameterExpression(int index) const;

	// Texture slots ("albedo", "normal", ...) with the reference each binds ("" for none), in the
	// order first met from the material's own file outwards. findTexture gives -1 for a slot that no
	// file of the chain has. Out of range, getTextureName gives "" and setTexturePath does nothing;
	// a name stays valid until the values are read again.
	int findTexture(const char *name) const;
	int getNumTextures() const;
	const char *getTextureName(int index) const;
	String getTexturePath(int index) const;
	void setTexturePath(int index, const char *path);

	// The file's top-level "transparent", "blend_src_func" and "blend_dest_func"; 0 when unset.
	void setTransparent(int value);
	int getTransparent() const;
	void setBlendSrcFunc(int value);
	int getBlendSrcFunc() const;
	void setBlendDestFunc(int value);
	int getBlendDestFunc() const;

	// Writes what the setters changed on this material into its own file: the file's object stays
	// as it was but for those values (a parent's file is never written). Nothing is written when the
	// content would not change; a write replaces the file atomically and prepares the material again.
	// False, with the reason and the file untouched, for a pass material, a file that cannot be read
	// or written, or a value that is not a finite number.
	bool save(String *error = nullptr);

	// The path it was loaded by (virtual, absolute or GUID path).
	const String &getPath() const { return path_; }
	// The file's GUID; empty for a path the file system has no GUID for.
	const OGUID &getGUID() const { return guid_; }
	// The file's "name"; "" while unprepared or unnamed.
	String getName() const;

	// Whether the material can be drawn on nodes of that type (Node::TYPE): the mesh objects, mesh
	// decals, grass and billboards.
	static bool isNodeTypeSupported(int node_type);

	bool isPrepared() const { return shading_ != nullptr; }
	uint32_t getColor() const { return shading_ ? shading_->color : DEFAULT_COLOR; }
	// Null until prepared.
	const Ptr<const MaterialShading> &getShading() const { return shading_; }

	// The build's precompilation steps: the material is known to Materials from the first, and the
	// second queues its preparation unless it is prepared or on its way.
	void createRenderMaterials();
	void createShaderCache(bool wait);

	// The preparation itself: reads the file (and its parents) and decodes every texture it binds
	// (TextureRegistry learns of each); the albedo's mips are kept. Any thread; the file system must
	// be running.
	static MaterialShading prepare(const String &path);
	// The GUID a material path names: a GUID path's own, else the file system's for that path.
	static OGUID guidOfPath(const String &path);
	// The average colour of a ".texture" runtime's picture, sampled evenly.
	static uint32_t averageColor(const Image &image);
	// Level 0 is the picture itself; each next level averages 2 x 2 pixels of the one before.
	static std::vector<Image> buildMips(Image &&image);

private:
	friend class Materials;

	// Each value knows whether a setter changed it: those are what save() writes.
	struct TextureSlot
	{
		std::string name;
		String path;
		bool changed = false;
	};
	struct StateValue
	{
		int value = 0;
		bool changed = false;
	};
	struct Parameter
	{
		std::string name;
		Math::vec4 value;
		// 1 for a number, else the length of its list.
		int components = 1;
		bool is_expression = false;
		std::string expression;
		bool changed = false;
	};
	struct Values
	{
		std::vector<TextureSlot> textures;
		std::map<std::string, StateValue> states;
		std::vector<Parameter> parameters;
		StateValue transparent;
		StateValue blend_src_func;
		StateValue blend_dest_func;
	};

	// The values, the files read first when they are not yet (or no longer) read.
	Values &values() const;
	// Materials::reloadMaterial: the file changed, its values are read again when next needed.
	void forgetFileValues() { values_read_ = false; }
	Parameter *findParameterValue(const char *name) const;
	Parameter &parameterForWrite(const char *name);

	String path_;
	OGUID guid_;
	Ptr<const MaterialShading> shading_;
	PassFunction pass_;
	// Read lazily from const getters too, hence mutable; GUI thread only like the rest.
	mutable Values values_;
	mutable bool values_read_ = false;
};

} // namespace Orvanta

#include "ManualMaterials.h"

#include "passes/BuiltinPasses.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>

#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace Orvanta
{

namespace
{

struct Registry
{
	std::mutex mutex;
	std::map<std::string, Ptr<Material>> materials;
	bool builtins_added = false;

	// Built-ins come in once, on the first use: a name a test removed afterwards stays removed.
	void addBuiltins()
	{
		if (builtins_added)
			return;
		builtins_added = true;
		for (const Ptr<Material> &material : builtinPasses())
			materials[material->getPath().get()] = material;
	}
};

Registry &registry()
{
	static Registry r;
	return r;
}

// The material of that name, taken out of the registry when `take`; null for none.
Ptr<Material> lookUp(const char *name, bool take)
{
	if (!name)
		return nullptr;
	Registry &r = registry();
	std::lock_guard<std::mutex> lock(r.mutex);
	r.addBuiltins();
	const auto it = r.materials.find(name);
	if (it == r.materials.end())
		return nullptr;
	Ptr<Material> found = it->second;
	if (take)
		r.materials.erase(it);
	return found;
}

// Found by name like the passes, but shipped as files of the core data so that tools can copy them
// as assets (a copy's "parent" names the file).
const struct
{
	const char *name;
	const char *path;
} CORE_FILE_MATERIALS[] = {
	{"Orvanta::grass_impostor_base", "core/materials/grass_impostor_base.mat"},
	{"Orvanta::billboards_impostor_base", "core/materials/billboards_impostor_base.mat"},
};

} // namespace

Ptr<Material> Materials::findManualMaterial(const char *name)
{
	if (Ptr<Material> material = lookUp(name, false))
		return material;
	for (const auto &core : CORE_FILE_MATERIALS)
		if (name && std::strcmp(name, core.name) == 0)
			return FileSystem::isFileExist(core.path) ? createMaterial(core.path) : nullptr;
	return nullptr;
}

String Materials::getManualMaterialFile(const char *name)
{
	for (const auto &core : CORE_FILE_MATERIALS)
		if (name && std::strcmp(name, core.name) == 0)
			return String(core.path);
	return String();
}

void Materials::addManualMaterial(const Ptr<Material> &material)
{
	if (!material || material->getPath().empty())
		return;
	Registry &r = registry();
	std::lock_guard<std::mutex> lock(r.mutex);
	r.addBuiltins();
	r.materials[material->getPath().get()] = material;
}

Ptr<Material> Materials::removeManualMaterial(const char *name)
{
	return lookUp(name, true);
}

void ManualMaterials::reset()
{
	Registry &r = registry();
	std::lock_guard<std::mutex> lock(r.mutex);
	r.materials.clear();
	r.builtins_added = false;
}

} // namespace Orvanta

#include "ManualMaterials.h"

#include "passes/BuiltinPasses.h"

#include <Orvanta/Materials.h>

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

} // namespace

Ptr<Material> Materials::findManualMaterial(const char *name)
{
	return lookUp(name, false);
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

#include "BuiltinPasses.h"

namespace Orvanta
{

void addDebugMaterials(Vector<Ptr<Material>> &passes)
{
	// The Viewport looks for it among Render's debug materials and lights the lit plane by the lights
	// alone; the material itself draws nothing.
	passes.append(Material::createPass("Orvanta::debug_lights", [](const Material &, const PassIO &) {}));
}

} // namespace Orvanta

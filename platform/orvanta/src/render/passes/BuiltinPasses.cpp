#include "BuiltinPasses.h"

namespace Orvanta
{

Vector<Ptr<Material>> builtinPasses()
{
	Vector<Ptr<Material>> passes;
	addSilhouettePasses(passes);
	addGBufferGrabPasses(passes);
	addExtrudePass(passes);
	addChannelPasses(passes);
	addOpacityMapPass(passes);
	addVegetationPasses(passes);
	addDebugMaterials(passes);
	return passes;
}

} // namespace Orvanta

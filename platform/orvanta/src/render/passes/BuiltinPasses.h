#pragma once

#include <Orvanta/Material.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

namespace Orvanta
{

// The engine's pass and debug materials, by family; docs/FORMATS.md ("Pass materials") says what
// each one draws. Materials registers them on the first look-up of a manual material.
Vector<Ptr<Material>> builtinPasses();

void addSilhouettePasses(Vector<Ptr<Material>> &passes);
void addGBufferGrabPasses(Vector<Ptr<Material>> &passes);
void addExtrudePass(Vector<Ptr<Material>> &passes);
void addChannelPasses(Vector<Ptr<Material>> &passes);
void addOpacityMapPass(Vector<Ptr<Material>> &passes);
void addVegetationPasses(Vector<Ptr<Material>> &passes);
void addDebugMaterials(Vector<Ptr<Material>> &passes);

} // namespace Orvanta

#include <zedaraveri/render/RenderDebugMaterials.h>

#include <Orvanta/Render.h>

void RenderDebugMaterials::save()
{
	saved_.clear();
	for (int i = 0; i < Orvanta::Render::getNumDebugMaterials(); ++i)
		saved_.append(Orvanta::Render::getDebugMaterial(i));
	has_saved_ = true;
}

void RenderDebugMaterials::restore()
{
	if (!has_saved_)
		return;
	Orvanta::Render::clearDebugMaterials();
	for (const Orvanta::Ptr<Orvanta::Material> &material : saved_)
		Orvanta::Render::addDebugMaterial(material);
}

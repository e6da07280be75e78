#include "GrabLight.h"

namespace Impostors
{

Orvanta::Ptr<Orvanta::LightWorld> create_grab_light()
{
	Orvanta::Ptr<Orvanta::LightWorld> light = Orvanta::LightWorld::create(Orvanta::Math::vec4(1.0f, 1.0f, 1.0f, 1.0f));
	light->setScattering(0);
	light->setNumShadowCascades(4);
	light->setShadowCascadeBorder(0, 0.02f);
	light->setShadowCascadeBorder(1, 0.08f);
	light->setShadowCascadeBorder(2, 0.32f);
	light->setShadowResolution(5);
	light->setMode(0);
	light->setEnabled(false);
	return light;
}

} // namespace Impostors

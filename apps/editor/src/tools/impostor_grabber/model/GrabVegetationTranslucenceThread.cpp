#include "GrabVegetationTranslucenceThread.h"

#include <zedaraveri/render/RenderRitual.h>

#include <Orvanta/Renderer.h>

namespace Impostors
{

GrabVegetationTranslucenceThread::GrabVegetationTranslucenceThread(const MasterParams &params, QObject *parent)
	: GrabVegetationThread(params, "Editor::impostor_soften_translucence_post", 1, parent)
{}

void GrabVegetationTranslucenceThread::composite_pass()
{
	const Orvanta::Ptr<Orvanta::Texture> &lighting_texture = lighting_textures_[0];
	if (!lighting_texture)
		return;
	if (lighting_material_)
		RenderRitual(Orvanta::Renderer::getPostRenderTarget(), {lighting_texture}).render(lighting_material_);
	if (output_material_)
		RenderRitual(Orvanta::Renderer::getPostRenderTarget(), {view_texture_}).render(output_material_, {lighting_texture});
}

void GrabVegetationTranslucenceThread::render(const Orvanta::Ptr<Orvanta::Camera> &camera)
{
	const Orvanta::Ptr<Orvanta::Material> debug_lights =
		find_debug_lights("GrabVegetationTranslucenceThread: can't find materials \"debug_lights\".\n");
	if (!debug_lights)
		return;

	render_light_only(debug_lights, [&]() {
		light_->setWorldTransform(Orvanta::Math::rotationOf(camera->getIModelview()));
		light_->setEnabled(true);
		viewport_->renderNodes(camera, nodes_);
		light_->setEnabled(false);
	});
}

} // namespace Impostors

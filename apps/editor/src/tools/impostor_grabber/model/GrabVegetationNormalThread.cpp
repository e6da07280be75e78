#include "GrabVegetationNormalThread.h"

#include <zedaraveri/render/RenderRitual.h>

#include <Orvanta/Renderer.h>

namespace Impostors
{

namespace
{

Orvanta::Math::dmat4 frame(const Orvanta::Math::dvec3 &x, const Orvanta::Math::dvec3 &y, const Orvanta::Math::dvec3 &z)
{
	Orvanta::Math::dmat4 m;
	for (int row = 0; row < 3; ++row)
	{
		m(row, 0) = x[row];
		m(row, 1) = y[row];
		m(row, 2) = z[row];
	}
	return m;
}

} // namespace

GrabVegetationNormalThread::GrabVegetationNormalThread(const MasterParams &params, QObject *parent)
	: GrabVegetationThread(params, "Editor::impostor_compose_veg_normal_post", NUM_LIGHTINGS, parent)
{}

void GrabVegetationNormalThread::light_frames(const Orvanta::Math::dmat4 &camera_transform,
	Orvanta::Math::dmat4 frames[NUM_LIGHTINGS])
{
	using Orvanta::Math::dvec3;
	const dvec3 x = Orvanta::Math::normalize(Orvanta::Math::getColumn(camera_transform, 0));
	const dvec3 y = Orvanta::Math::normalize(Orvanta::Math::getColumn(camera_transform, 1));
	const dvec3 z = Orvanta::Math::normalize(Orvanta::Math::getColumn(camera_transform, 2));
	frames[0] = frame(z, y, x);
	frames[1] = frame(z, y, x * -1.0);
	frames[2] = frame(x, z, y);
	frames[3] = frame(x, z, y * -1.0);
}

void GrabVegetationNormalThread::release_resources()
{
	GrabVegetationThread::release_resources();
	current_lighting_texture_.reset();
}

void GrabVegetationNormalThread::composite_pass()
{
	if (!lighting_material_ || !current_lighting_texture_)
		return;
	RenderRitual(Orvanta::Renderer::getPostRenderTarget(), {current_lighting_texture_}).render(lighting_material_);
}

void GrabVegetationNormalThread::render(const Orvanta::Ptr<Orvanta::Camera> &camera)
{
	const Orvanta::Ptr<Orvanta::Material> debug_lights =
		find_debug_lights("GrabVegetationNormalThread: can't find materials \"debug_lights\".\n");
	if (!debug_lights)
		return;
	if (!has_lighting_textures())
		return;

	render_light_only(debug_lights, [&]() {
		const bool shadows = Orvanta::Render::isShadows();
		Orvanta::Render::setShadows(true);
		Orvanta::Math::dmat4 frames[NUM_LIGHTINGS];
		light_frames(camera->getIModelview(), frames);
		light_->setEnabled(true);
		for (int i = 0; i < NUM_LIGHTINGS; ++i)
		{
			light_->setWorldTransform(frames[i]);
			current_lighting_texture_ = lighting_textures_[i];
			viewport_->renderNodes(camera, nodes_);
		}
		current_lighting_texture_.reset();
		light_->setEnabled(false);
		Orvanta::Render::setShadows(shadows);
	});

	if (output_material_)
		RenderRitual(render_target_, {view_texture_})
			.render(output_material_,
				{lighting_textures_[0], lighting_textures_[1], lighting_textures_[2], lighting_textures_[3]});
}

} // namespace Impostors

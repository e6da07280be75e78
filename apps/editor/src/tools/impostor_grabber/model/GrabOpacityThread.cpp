#include "GrabOpacityThread.h"

#include "ImpostorHelpers.h"

#include <zedaraveri/render/RenderRitual.h>

#include <Orvanta/Log.h>
#include <Orvanta/Renderer.h>

namespace Impostors
{

GrabOpacityThread::GrabOpacityThread(const MasterParams &params, QObject *parent)
	: GrabThreadTemplate(params, parent)
{}

void GrabOpacityThread::init_resources()
{
	gbuffer_material_ = find_material("Editor::impostor_grab_gbuffer_post");
	if (gbuffer_material_)
		gbuffer_material_->setState("grab_mode", 0);
	compose_material_ = find_material("Editor::impostor_compose_opacity_map");
	if (compose_material_)
		compose_material_->setParameterFloat4("impostor_transform",
			Orvanta::Math::vec4(static_cast<float>(params_.phi), static_cast<float>(params_.theta), 0.0f, 0.0f));
}

void GrabOpacityThread::release_resources()
{
	if (viewport_)
		viewport_->getEventEndOpacityGBuffer().disconnect(pass_id_);
	pass_id_ = 0;
	gbuffer_material_.reset();
	compose_material_.reset();
}

void GrabOpacityThread::setup_viewport()
{
	viewport_->setSkipFlags(2);
	viewport_->setRenderMode(Orvanta::Viewport::RENDER_MODE_GBUFFER);
	pass_id_ = viewport_->getEventEndOpacityGBuffer().connect([this]() { opacity_pass(); });
}

void GrabOpacityThread::opacity_pass()
{
	if (!gbuffer_material_)
		return;
	// The material is the engine's, shared with the G-buffer grabs: its mode is set for every pass.
	gbuffer_material_->setState("grab_mode", 0);
	RenderRitual(Orvanta::Renderer::getPostRenderTarget(), {view_texture_}).render(gbuffer_material_);
}

void GrabOpacityThread::render(const Orvanta::Ptr<Orvanta::Camera> &camera)
{
	viewport_->startRenderNode(camera, params_.node);
}

void GrabOpacityThread::post_process()
{
	if (!compose_material_ || !atlas_image_)
		return;
	compose_material_->setParameterFloat4("impostor_transform",
		Orvanta::Math::vec4(static_cast<float>(params_.phi), static_cast<float>(params_.theta), 0.0f, 0.0f));

	Orvanta::Ptr<Orvanta::Texture> atlas = Orvanta::Texture::create();
	Orvanta::Ptr<Orvanta::Texture> target = Orvanta::Texture::create();
	if (!atlas->create(atlas_image_, IMAGE_TEXTURE_FLAGS)
		|| !target->create2D(atlas_width_, atlas_height_, atlas_format_, SCRATCH_TEXTURE_FLAGS))
	{
		// Handing on the coverage atlas would pass a different map off as the opacity map.
		Orvanta::Log::error("Impostor creator: can't create the %d x %d opacity map.\n", atlas_width_, atlas_height_);
		atlas_image_.reset();
		return;
	}
	RenderRitual(render_target_, {target}).render(compose_material_, {atlas});

	request_image(target, STATE_WAIT_POST_PROCESS, STATE_RELEASE, [this](const Orvanta::Ptr<Orvanta::Image> &image) {
		if (!image || image->isEmpty())
		{
			atlas_image_.reset();
			return;
		}
		atlas_image_->assignFrom(*image);
		// The cells went in top row first; the read-back comes bottom row first, as they did.
		if (!Orvanta::Render::isFlipped())
			atlas_image_->flipY();
	});
}

} // namespace Impostors

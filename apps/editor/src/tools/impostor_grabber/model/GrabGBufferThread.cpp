#include "GrabGBufferThread.h"

#include "ImpostorHelpers.h"

#include <zedaraveri/render/RenderRitual.h>

#include <Orvanta/Renderer.h>

namespace Impostors
{

GrabGBufferThread::GrabGBufferThread(const MasterParams &params, int mode, QObject *parent)
	: GrabThreadTemplate(params, parent)
	, mode_(mode)
{
	separate_alpha_ = mode_ == MODE_SHADING || mode_ == MODE_DEPTH;
	if (mode_ == MODE_DEPTH)
	{
		view_texture_format_ = Orvanta::Texture::FORMAT_R32F;
		atlas_format_ = Orvanta::Image::FORMAT_R32F;
	}
}

int GrabGBufferThread::render_mode_for(int mode)
{
	if (mode == MODE_ALBEDO_SSAO || mode == MODE_3 || mode == MODE_SSAO)
		return Orvanta::Viewport::RENDER_MODE_NO_POSTPROCESS;
	return Orvanta::Viewport::RENDER_MODE_GBUFFER;
}

Orvanta::Event<> *GrabGBufferThread::pass_event() const
{
	if (!viewport_)
		return nullptr;
	if (mode_ == MODE_3)
		return &viewport_->getEventEndSSRTGI();
	if (mode_ == MODE_ALBEDO_SSAO || mode_ == MODE_SSAO)
		return &viewport_->getEventBeginCompositeDeferred();
	return &viewport_->getEventEndOpacityGBuffer();
}

void GrabGBufferThread::setup_viewport()
{
	material_ = find_material("Editor::impostor_grab_gbuffer_post");
	viewport_->setSkipFlags(2);
	viewport_->setRenderMode(render_mode_for(mode_));
	pass_id_ = pass_event()->connect([this]() { gbuffer_pass(); });
}

void GrabGBufferThread::release_resources()
{
	if (Orvanta::Event<> *event = pass_event())
		event->disconnect(pass_id_);
	pass_id_ = 0;
	material_.reset();
}

void GrabGBufferThread::gbuffer_pass()
{
	if (!material_)
		return;
	material_->setState("grab_mode", mode_);
	if (mode_ == MODE_DEPTH)
		material_->setParameterFloat("impostor_plane_distance", params_.camera_distance);
	// Only the post target carries the G-buffer of the render in progress.
	RenderRitual(Orvanta::Renderer::getPostRenderTarget(), {view_texture_}).render(material_);
	if (separate_alpha_)
	{
		material_->setState("grab_mode", MODE_ALBEDO);
		RenderRitual(Orvanta::Renderer::getPostRenderTarget(), {alpha_textures_[0]}).render(material_);
	}
}

void GrabGBufferThread::render(const Orvanta::Ptr<Orvanta::Camera> &camera)
{
	viewport_->startRenderNode(camera, params_.node);
}

void GrabGBufferThread::save_render_settings()
{
	if (!changes_render_settings())
		return;
	saved_.ssrtgi_preset = Orvanta::Render::getSSRTGIPreset();
	saved_.ssao = Orvanta::Render::isSSAO();
	saved_.ssao_intensity = Orvanta::Render::getSSAOIntensity();
	saved_.ssr_intensity = Orvanta::Render::getSSRIntensity();
	saved_.cavity = Orvanta::Render::isCavity();
	saved_.cavity_intensity = Orvanta::Render::getCavityIntensity();
	saved_.cavity_radius = Orvanta::Render::getCavityRadius();
	saved_.cavity_threshold = Orvanta::Render::getCavityThreshold();

	Orvanta::Render::setSSRTGIPreset(Orvanta::Render::getNumSSRTGIPresetNames() - 1);
	Orvanta::Render::setSSAO(true);
	Orvanta::Render::setSSAOIntensity(1.0f);
	Orvanta::Render::setSSRIntensity(1.0f);
	Orvanta::Render::setCavity(true);
	Orvanta::Render::setCavityIntensity(1.0f);
	Orvanta::Render::setCavityRadius(1.0f);
	Orvanta::Render::setCavityThreshold(1.0f);
}

void GrabGBufferThread::restore_render_settings()
{
	if (!changes_render_settings())
		return;
	Orvanta::Render::setSSRTGIPreset(saved_.ssrtgi_preset);
	Orvanta::Render::setSSAO(saved_.ssao);
	Orvanta::Render::setSSAOIntensity(saved_.ssao_intensity);
	Orvanta::Render::setSSRIntensity(saved_.ssr_intensity);
	Orvanta::Render::setCavity(saved_.cavity);
	Orvanta::Render::setCavityIntensity(saved_.cavity_intensity);
	Orvanta::Render::setCavityRadius(saved_.cavity_radius);
	Orvanta::Render::setCavityThreshold(saved_.cavity_threshold);
}

} // namespace Impostors

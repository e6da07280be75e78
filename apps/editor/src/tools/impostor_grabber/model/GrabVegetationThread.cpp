#include "GrabVegetationThread.h"

#include "GrabLight.h"
#include "ImpostorHelpers.h"

#include <zedaraveri/render/RenderDebugMaterials.h>

#include <Orvanta/Log.h>
#include <Orvanta/Materials.h>

namespace Impostors
{

GrabVegetationThread::GrabVegetationThread(const MasterParams &params, const char *output_material,
	int num_lighting_textures, QObject *parent)
	: GrabThreadTemplate(params, parent)
	, lighting_textures_(static_cast<size_t>(num_lighting_textures))
	, output_material_name_(output_material)
{}

void GrabVegetationThread::init_resources()
{
	light_ = create_grab_light();
	nodes_.clear();
	nodes_.append(params_.node);
	nodes_.append(light_);
	lighting_material_ = find_material("Editor::impostor_grab_lighting_post");
	output_material_ = find_material(output_material_name_);
	for (Orvanta::Ptr<Orvanta::Texture> &texture : lighting_textures_)
	{
		texture = Orvanta::Texture::create();
		// A size the template cannot make either: it finishes without an image before any render.
		if (!texture->create2D(supersampled_cell_width_, supersampled_cell_height_, Orvanta::Texture::FORMAT_RGBA8,
				SCRATCH_TEXTURE_FLAGS))
			texture.reset();
	}
}

void GrabVegetationThread::release_resources()
{
	if (viewport_)
		viewport_->getEventBeginCompositeDeferred().disconnect(pass_id_);
	pass_id_ = 0;
	nodes_.clear();
	light_.reset();
	lighting_material_.reset();
	output_material_.reset();
	for (Orvanta::Ptr<Orvanta::Texture> &texture : lighting_textures_)
		texture.reset();
}

void GrabVegetationThread::setup_viewport()
{
	viewport_->setNodeLightUsage(Orvanta::Viewport::NODE_LIGHT_USAGE_NODES);
	viewport_->setSkipFlags(2);
	viewport_->setRenderMode(Orvanta::Viewport::RENDER_MODE_NO_POSTPROCESS);
	viewport_->setEnvironmentTexturePath("");
	pass_id_ = viewport_->getEventBeginCompositeDeferred().connect([this]() { composite_pass(); });
}

bool GrabVegetationThread::has_lighting_textures() const
{
	for (const Orvanta::Ptr<Orvanta::Texture> &texture : lighting_textures_)
		if (!texture)
			return false;
	return true;
}

Orvanta::Ptr<Orvanta::Material> GrabVegetationThread::find_debug_lights(const char *missing_error)
{
	const Orvanta::Ptr<Orvanta::Material> debug_lights = Orvanta::Materials::findManualMaterial("Orvanta::debug_lights");
	if (!debug_lights)
		Orvanta::Log::error("%s", missing_error);
	return debug_lights;
}

void GrabVegetationThread::render_light_only(const Orvanta::Ptr<Orvanta::Material> &debug_lights,
	const std::function<void()> &draw)
{
	RenderDebugMaterials debug_materials;
	debug_materials.save();
	const float shadow_distance = Orvanta::Render::getShadowDistance();
	Orvanta::Render::clearDebugMaterials();
	Orvanta::Render::addDebugMaterial(debug_lights);
	Orvanta::Render::setShadowDistance(2.0f * params_.camera_distance);

	draw();

	debug_materials.restore();
	Orvanta::Render::setShadowDistance(shadow_distance);
}

} // namespace Impostors

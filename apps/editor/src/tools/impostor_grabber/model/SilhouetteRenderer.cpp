#include "SilhouetteRenderer.h"

#include "ImpostorHelpers.h"

#include <zedaraveri/render/RenderRitual.h>

#include <Orvanta/Camera.h>
#include <Orvanta/Render.h>
#include <Orvanta/RenderState.h>
#include <Orvanta/Renderer.h>

namespace Impostors
{

namespace
{

constexpr int SILHOUETTE_FORMAT = Orvanta::Texture::FORMAT_R8;
constexpr int SILHOUETTE_FLAGS = 512;
// The distance scale every impostor render uses, whatever the editor's viewports are set to.
constexpr float SILHOUETTE_DISTANCE_SCALE = 10.0f;

} // namespace

SilhouetteRenderer::SilhouetteRenderer(const Orvanta::Ptr<Orvanta::Node> &node, const Orvanta::Math::mat4 &projection,
	int width, int height)
	: viewport_(Orvanta::Viewport::create())
	, texture_(Orvanta::Texture::create())
	, node_(node)
	, projection_(projection)
	, width_(width)
	, height_(height)
{
	valid_ = texture_->create2D(width, height, SILHOUETTE_FORMAT, SILHOUETTE_FLAGS);
	if (!valid_)
		return;
	viewport_->setRenderMode(Orvanta::Viewport::RENDER_MODE_DEFAULT);
	material_ = find_material("Editor::impostor_grab_silhouette");
	subscription_ = viewport_->getEventEndOpacityGBuffer().connect([this]() { renderPass(); });
}

SilhouetteRenderer::~SilhouetteRenderer()
{
	if (subscription_ != 0)
		viewport_->getEventEndOpacityGBuffer().disconnect(subscription_);
}

void SilhouetteRenderer::render(const CameraView &view)
{
	start(view);
	finish();
}

void SilhouetteRenderer::start(const CameraView &view)
{
	if (!valid_ || !node_)
		return;
	// The pass of a render still on its way must not land on the next view's cleared texture.
	finish();
	modelview_ = view.modelview;
	// A view the node misses must not keep the coverage of the one before.
	texture_->fill(Orvanta::Math::vec4(0.0f, 0.0f, 0.0f, 0.0f));

	Orvanta::Ptr<Orvanta::Camera> camera = Orvanta::Camera::create();
	camera->setModelview(modelview_);
	camera->setProjection(projection_);
	withRenderSettings([this, &camera] { viewport_->startRenderNode(camera, node_); });
}

void SilhouetteRenderer::finish()
{
	if (viewport_->isRendering())
		withRenderSettings([this] { viewport_->finishRender(); });
}

void SilhouetteRenderer::withRenderSettings(const std::function<void()> &step)
{
	const float supersampling = Orvanta::Render::getSupersampling();
	const float distance_scale = Orvanta::Render::getDistanceScale();
	Orvanta::Render::setSupersampling(1.0f);
	Orvanta::Render::setDistanceScale(SILHOUETTE_DISTANCE_SCALE);
	Orvanta::RenderState::saveState();
	Orvanta::RenderState::clearStates(true);
	Orvanta::RenderState::setViewport(0, 0, width_, height_);
	step();
	Orvanta::RenderState::restoreState();
	Orvanta::Render::setSupersampling(supersampling);
	Orvanta::Render::setDistanceScale(distance_scale);
}

void SilhouetteRenderer::renderPass()
{
	if (!material_)
		return;
	RenderRitual ritual(Orvanta::Renderer::getPostRenderTarget(), {texture_});
	ritual.render(material_);
}

} // namespace Impostors

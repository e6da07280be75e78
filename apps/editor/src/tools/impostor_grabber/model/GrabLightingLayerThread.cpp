#include "GrabLightingLayerThread.h"

#include <cmath>

namespace Impostors
{

GrabLightingLayerThread::GrabLightingLayerThread(const MasterParams &params, int layer, QObject *parent)
	: GrabThreadTemplate(params, parent)
	, layer_(layer)
{}

Orvanta::Math::dmat4 GrabLightingLayerThread::light_transform(int layer)
{
	const double half_pi = M_PI / 2.0;
	return Orvanta::Math::rotateZ(M_PI - layer * half_pi) * Orvanta::Math::rotateX(M_PI / 4.0);
}

void GrabLightingLayerThread::init_resources()
{
	light_ = Orvanta::LightWorld::create(Orvanta::Math::vec4(1.0f, 1.0f, 1.0f, 1.0f));
	light_->setScattering(1);
	light_->setEnabled(false);
	nodes_.clear();
	nodes_.append(params_.node);
	nodes_.append(light_);
}

void GrabLightingLayerThread::release_resources()
{
	nodes_.clear();
	light_.reset();
}

void GrabLightingLayerThread::setup_viewport()
{
	viewport_->setNodeLightUsage(Orvanta::Viewport::NODE_LIGHT_USAGE_NODES);
	viewport_->setSkipFlags(2);
	viewport_->setEnvironmentTexturePath(ENVIRONMENT_TEXTURE);
}

void GrabLightingLayerThread::render(const Orvanta::Ptr<Orvanta::Camera> &camera)
{
	light_->setWorldTransform(light_transform(layer_));
	light_->setEnabled(true);
	viewport_->renderNodesTexture2D(camera, nodes_, view_texture_);
	light_->setEnabled(false);
}

} // namespace Impostors

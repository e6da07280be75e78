#include "GrabFinalThread.h"

namespace Impostors
{

GrabFinalThread::GrabFinalThread(const MasterParams &params, QObject *parent)
	: GrabThreadTemplate(params, parent)
{}

void GrabFinalThread::setup_viewport()
{
	viewport_->setNodeLightUsage(Orvanta::Viewport::NODE_LIGHT_USAGE_DEFAULT);
	viewport_->setSkipFlags(18);
	viewport_->setEnvironmentTexturePath("");
}

void GrabFinalThread::render(const Orvanta::Ptr<Orvanta::Camera> &camera)
{
	viewport_->startRenderNodeTexture2D(camera, params_.node, view_texture_);
}

} // namespace Impostors

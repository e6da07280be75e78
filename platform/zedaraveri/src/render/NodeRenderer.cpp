#include <zedaraveri/render/NodeRenderer.h>

// TODO(render): snapshot and drawing.

NodeRenderer::NodeRenderer() = default;

Orvanta::Ptr<Orvanta::Texture> NodeRenderer::createTexture2D(int resolution, int mipmaps)
{
	(void)mipmaps;
	return Orvanta::Texture::create2D(resolution, resolution);
}

void NodeRenderer::saveNodes()
{
	saved_.append(nodes_);
	nodes_.clear();
}

void NodeRenderer::addNode(const Orvanta::Ptr<Orvanta::Node> &node)
{
	if (node)
		nodes_.append(node);
}

void NodeRenderer::restoreNodes()
{
	if (saved_.empty())
		return;
	nodes_ = saved_.last();
	saved_.removeLast();
}

bool NodeRenderer::renderTexture(const Orvanta::Ptr<Orvanta::Texture> &target)
{
	(void)target;
	return false;
}

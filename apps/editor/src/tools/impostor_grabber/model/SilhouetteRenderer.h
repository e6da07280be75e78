#pragma once

#include "CameraView.h"

#include <Orvanta/Material.h>
#include <Orvanta/Math.h>
#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Texture.h>
#include <Orvanta/Viewport.h>

#include <functional>

namespace Impostors
{

// Renders the node's coverage from one view at a time into its texture, through the silhouette pass
// hooked to the end of the viewport's opacity G-buffer. One serves every render of a fit: its
// viewport keeps its G-buffer between them.
class SilhouetteRenderer
{
public:
	SilhouetteRenderer(const Orvanta::Ptr<Orvanta::Node> &node, const Orvanta::Math::mat4 &projection, int width,
		int height);
	~SilhouetteRenderer();

	SilhouetteRenderer(const SilhouetteRenderer &) = delete;
	SilhouetteRenderer &operator=(const SilhouetteRenderer &) = delete;

	// False when the texture could not be made.
	bool isValid() const { return valid_; }
	// The view's silhouette replaces what the texture held.
	void render(const CameraView &view);
	// The same in two steps: start() reads the node and fills the rows on a thread of their own;
	// finish() (waiting for the rows if need be) runs the pass into the texture. A start while
	// another render is on its way finishes that one first.
	void start(const CameraView &view);
	bool isRendering() const { return viewport_->isRendering(); }
	// The rows of the render on its way are filled: finish() will not wait for them.
	bool isRenderReady() const { return viewport_->isRenderReady(); }
	void finish();
	void setProjection(const Orvanta::Math::mat4 &projection) { projection_ = projection; }
	const Orvanta::Ptr<Orvanta::Node> &getNode() const { return node_; }
	int getWidth() const { return width_; }
	int getHeight() const { return height_; }
	const Orvanta::Ptr<Orvanta::Texture> &getTexture() const { return texture_; }

private:
	void renderPass();
	// Runs a step of a render with the settings every impostor render uses; the editor's afterwards.
	void withRenderSettings(const std::function<void()> &step);

	Orvanta::Ptr<Orvanta::Viewport> viewport_;
	Orvanta::Ptr<Orvanta::Texture> texture_;
	Orvanta::Ptr<Orvanta::Node> node_;
	Orvanta::Math::mat4 projection_;
	Orvanta::Math::dmat4 modelview_;
	int width_ = 0;
	int height_ = 0;
	Orvanta::Ptr<Orvanta::Material> material_;
	int subscription_ = 0;
	bool valid_ = false;
};

} // namespace Impostors

#pragma once

#include <Orvanta/Camera.h>
#include <Orvanta/Event.h>
#include <Orvanta/GBuffer.h>
#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>
#include <Orvanta/Texture.h>
#include <Orvanta/Vector.h>

#include <memory>
#include <vector>

namespace Orvanta
{

class GBufferRasterizer;
class RenderScene;

// Renders given nodes (not the loaded world) from a camera with its matrices, through the G-buffer
// rasteriser, at the size RenderState::setViewport sets (or a texture's size). A render fills the
// G-buffer planes of the node hierarchies it is given (GBuffer), then fires the viewport's events in
// a fixed order, with Renderer::getPostRenderTarget() on that G-buffer: end of the opacity G-buffer;
// then, in render modes 0 and 2, end of the screen-space GI and begin of the deferred composite.
// Mode 1 is the G-buffer alone. GUI thread; the rows are filled on the renderer's own thread pool.
class Viewport
{
public:
	~Viewport();
	Viewport(const Viewport &) = delete;
	Viewport &operator=(const Viewport &) = delete;

	enum RENDER_MODE
	{
		RENDER_MODE_DEFAULT = 0,
		RENDER_MODE_GBUFFER = 1,
		RENDER_MODE_NO_POSTPROCESS = 2,
	};
	// How nodes are lit: 0 the engine's default light; 2 only the enabled LightWorld nodes among
	// those rendered (none: the environment alone).
	enum NODE_LIGHT_USAGE
	{
		NODE_LIGHT_USAGE_DEFAULT = 0,
		NODE_LIGHT_USAGE_NODES = 2,
	};

	static Ptr<Viewport> create();

	void setRenderMode(int mode) { render_mode_ = mode; }
	int getRenderMode() const { return render_mode_; }
	// The same mode under the engine's other name.
	void setMode(int mode) { render_mode_ = mode; }
	int getMode() const { return render_mode_; }
	// The engine's skip bits (which passes to leave out), stored.
	void setSkipFlags(int flags) { skip_flags_ = flags; }
	int getSkipFlags() const { return skip_flags_; }
	void appendSkipFlags(int flags) { skip_flags_ |= flags; }
	void removeSkipFlags(int flags) { skip_flags_ &= ~flags; }
	void setNodeLightUsage(int usage) { node_light_usage_ = usage; }
	int getNodeLightUsage() const { return node_light_usage_; }
	// The texture whose mean colour lights every surface as ambient light; "" for none. Read (through
	// the file system) at the next render after it changes; a texture that cannot be read lights nothing.
	void setEnvironmentTexturePath(const char *path);
	const String &getEnvironmentTexturePath() const { return environment_path_; }

	Event<> &getEventEndOpacityGBuffer() { return end_opacity_gbuffer_; }
	Event<> &getEventEndSSRTGI() { return end_ssrtgi_; }
	Event<> &getEventBeginCompositeDeferred() { return begin_composite_deferred_; }

	// Renders the node with its children at the current RenderState viewport's size; what stays is
	// what the events' passes take. Disabled nodes are rendered all the same: the caller chose them.
	void renderNode(const Ptr<Camera> &camera, const Ptr<Node> &node);
	void renderNodes(const Ptr<Camera> &camera, const Vector<Ptr<Node>> &nodes);
	// The same at the texture's size, leaving the final colour in the texture (the lit colour, alpha
	// the coverage; in mode 1 the albedo).
	void renderNodeTexture2D(const Ptr<Camera> &camera, const Ptr<Node> &node, const Ptr<Texture> &texture);
	void renderNodesTexture2D(const Ptr<Camera> &camera, const Vector<Ptr<Node>> &nodes, const Ptr<Texture> &texture);

	// The same renders in two steps, for a caller whose thread must go on meanwhile (a render of a
	// large picture takes far longer than a frame): the start reads the nodes, their lights and the
	// settings here, as the renders above do, then fills the G-buffer on a thread of its own;
	// finishRender() fires the events and writes the texture here, as the renders above would have,
	// waiting for the rows if they are not filled yet. The picture is the same. A render started
	// while another is on its way finishes that one first. False when nothing was started (the
	// reason is logged as by the renders above).
	bool startRenderNode(const Ptr<Camera> &camera, const Ptr<Node> &node);
	bool startRenderNodes(const Ptr<Camera> &camera, const Vector<Ptr<Node>> &nodes);
	bool startRenderNodeTexture2D(const Ptr<Camera> &camera, const Ptr<Node> &node, const Ptr<Texture> &texture);
	bool startRenderNodesTexture2D(const Ptr<Camera> &camera, const Vector<Ptr<Node>> &nodes,
		const Ptr<Texture> &texture);
	// A started render has not been finished yet.
	bool isRendering() const { return pending_ != nullptr; }
	// The started render's rows are filled: finishRender() does not wait.
	bool isRenderReady() const;
	// Nothing without a started render.
	void finishRender();

	// Renders into this G-buffer from now on (null: one of its own again). Viewports that render one
	// after another at one size can share one instead of each allocating and clearing its own (about
	// 85 bytes a pixel); they must not render at the same time.
	void setGBuffer(const Ptr<GBuffer> &gbuffer);

	// Renders the whole loaded world as the editor's scene viewport draws it (Renderer::render over
	// the world's RenderScene, its materials prepared first) from the camera into the texture, which
	// is made width x height: RGBA8, or RGBA16F when hdr is not 0. What nothing covers is transparent
	// (the background with alpha 0); without a world the picture is that background alone. A size
	// below 1 or above Texture::MAX_SIZE, or one there is no memory for, logs an error and leaves the
	// texture empty. Render mode, node light usage and the environment play no part here.
	void renderTexture2D(const Ptr<Camera> &camera, const Ptr<Texture> &texture, int width, int height, int hdr);
	// The same in two steps, as the node renders above: the start reads the world here, then makes the
	// picture and fills it on a thread of its own; finishRender() hands the texture the picture (no
	// events fire). The picture is the same; the camera may move and the world change meanwhile. False,
	// with the texture as renderTexture2D leaves it, when nothing was started.
	bool startRenderTexture2D(const Ptr<Camera> &camera, const Ptr<Texture> &texture, int width, int height, int hdr);
	// The whole-world renders keep their depth buffer and the texture's previous picture for the next
	// render at the same size (at 3840 x 2160 fresh ones cost more than the drawing); this frees them,
	// finishing a started render first.
	void releaseWorldBuffers();

	// Renders so far (for tests and the benchmark).
	int getNumRenders() const { return num_renders_; }

private:
	struct Pending;

	Viewport();
	// on_thread: the rows are filled on a thread of the render's own; else by finishRender().
	bool start(const Ptr<Camera> &camera, const Vector<Ptr<Node>> &nodes, int width, int height,
		const Ptr<Texture> &texture, bool on_thread);
	bool startTexture(const Ptr<Camera> &camera, const Vector<Ptr<Node>> &nodes, const Ptr<Texture> &texture,
		bool on_thread);
	bool startWorld(const Ptr<Camera> &camera, const Ptr<Texture> &texture, int width, int height, int hdr,
		bool on_thread);
	void finishWorld(Pending &pending);
	void loadEnvironment();
	void fireEvent(Event<> &event);

	int render_mode_ = RENDER_MODE_DEFAULT;
	int skip_flags_ = 0;
	int node_light_usage_ = NODE_LIGHT_USAGE_DEFAULT;
	String environment_path_;
	bool environment_loaded_ = false;
	Math::vec4 environment_color_;
	Event<> end_opacity_gbuffer_;
	Event<> end_ssrtgi_;
	Event<> begin_composite_deferred_;
	int num_renders_ = 0;
	// The loaded world's meshes and materials, kept between whole-world renders.
	Ptr<RenderScene> world_scene_;
	// The renderer's depth buffer and a picture no texture holds, kept between whole-world renders.
	Ptr<std::vector<float>> world_depth_;
	Ptr<Texture> spare_picture_;
	// Kept between renders: the nodes' meshes and materials, the rasteriser's scratch memory and one
	// G-buffer, reallocated only when the size changes. A started render's thread holds them too.
	Ptr<RenderScene> scene_;
	Ptr<GBufferRasterizer> rasterizer_;
	Ptr<GBuffer> gbuffer_;
	// The render started and not finished yet; last, so that it ends before the rest goes.
	std::unique_ptr<Pending> pending_;
};

} // namespace Orvanta

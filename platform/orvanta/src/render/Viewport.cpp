#include <Orvanta/Viewport.h>

#include <Orvanta/LightWorld.h>
#include <Orvanta/Log.h>
#include <Orvanta/Materials.h>
#include <Orvanta/Render.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/RenderState.h>
#include <Orvanta/Renderer.h>

#include "GBufferRasterizer.h"
#include "PostRenderTarget.h"
#include "RowPool.h"
#include "Texels.h"

#include <chrono>
#include <exception>
#include <future>
#include <new>
#include <system_error>

namespace Orvanta
{

namespace
{

const char *const DEBUG_LIGHTS = "Orvanta::debug_lights";

bool isDebugLightsOn()
{
	for (int i = 0; i < Render::getNumDebugMaterials(); ++i)
	{
		const Ptr<Material> material = Render::getDebugMaterial(i);
		if (material && material->getPath() == DEBUG_LIGHTS)
			return true;
	}
	return false;
}

// The mean of every texel, 0..1 per channel.
Math::vec4 meanColor(const Image &image)
{
	double sum[4] = {0.0, 0.0, 0.0, 0.0};
	for (int y = 0; y < image.getHeight(); ++y)
		for (int x = 0; x < image.getWidth(); ++x)
		{
			const Math::vec4 texel = Texels::read(image, x, y);
			for (int c = 0; c < 4; ++c)
				sum[c] += texel[c];
		}
	const double count = static_cast<double>(image.getWidth()) * image.getHeight();
	if (count <= 0.0)
		return Math::vec4();
	return Math::vec4(static_cast<float>(sum[0] / count), static_cast<float>(sum[1] / count),
		static_cast<float>(sum[2] / count), static_cast<float>(sum[3] / count));
}

// The final colour with the coverage as alpha: the lit colour, or the albedo for a G-buffer render.
void writeFinalColor(const GBuffer &gbuffer, bool albedo, Image &image)
{
	RowPool::instance().parallelFor(gbuffer.height, 0, [&](int begin, int end) {
		for (int y = begin; y < end; ++y)
			for (int x = 0; x < gbuffer.width; ++x)
			{
				const size_t i = gbuffer.index(x, y);
				const Math::vec4 &color = albedo ? gbuffer.albedo[i] : gbuffer.lit[i];
				Texels::write(image, x, y, Math::vec4(color.x, color.y, color.z, gbuffer.coverage[i] ? 1.0f : 0.0f));
			}
	});
}

// The texture is what create2D(width, height, format, 0) makes, whatever its texels: no mipmaps, flags
// or recorded drawing that would pass on to the texture it is handed to.
bool isBlankLike(const Texture &texture, int width, int height, int format)
{
	const Image &image = texture.getImage();
	return !image.isEmpty() && image.getWidth() == width && image.getHeight() == height && !image.isArray()
		&& image.getNumLayers() == 1 && image.getFormat() == Texture::getImageFormat(format)
		&& texture.getFormat() == format && texture.getNumMipmaps() == 1 && texture.getFlags() == 0
		&& !texture.hasPendingDrawing();
}

// A size both render paths accept; any other is logged.
bool renderableSize(int width, int height)
{
	if (width >= 1 && height >= 1 && width <= Texture::MAX_SIZE && height <= Texture::MAX_SIZE)
		return true;
	Log::error("Viewport: can't render at %d x %d\n", width, height);
	return false;
}

} // namespace

struct Viewport::Pending
{
	// The texture that gets the final colour; null for none.
	Ptr<Texture> texture;
	int width = 0;
	int height = 0;
	// The mode the planes were filled for; the events and the composite follow it.
	int render_mode = RENDER_MODE_DEFAULT;
	// The rasteriser's work: on a thread of its own, or deferred to finishRender().
	std::future<void> rows;
	// A whole-world render's picture, made and filled with the rows; the texture takes it over at the
	// finish. Null for the node renders, which write their G-buffer instead.
	Ptr<Texture> picture;
};

Ptr<Viewport> Viewport::create()
{
	return Ptr<Viewport>(new Viewport());
}

Viewport::Viewport()
	: gbuffer_(std::make_shared<GBuffer>())
{
}

// The pending render's thread is joined by its future; its events are not fired, their listeners
// may be gone already.
Viewport::~Viewport() = default;

void Viewport::setGBuffer(const Ptr<GBuffer> &gbuffer)
{
	finishRender();
	gbuffer_ = gbuffer ? gbuffer : std::make_shared<GBuffer>();
}

void Viewport::setEnvironmentTexturePath(const char *path)
{
	const String next(path ? path : "");
	if (next == environment_path_)
		return;
	environment_path_ = next;
	environment_loaded_ = false;
}

void Viewport::renderNode(const Ptr<Camera> &camera, const Ptr<Node> &node)
{
	renderNodes(camera, Vector<Ptr<Node>>{node});
}

void Viewport::renderNodes(const Ptr<Camera> &camera, const Vector<Ptr<Node>> &nodes)
{
	if (start(camera, nodes, RenderState::getViewportWidth(), RenderState::getViewportHeight(), nullptr, false))
		finishRender();
}

void Viewport::renderNodeTexture2D(const Ptr<Camera> &camera, const Ptr<Node> &node, const Ptr<Texture> &texture)
{
	renderNodesTexture2D(camera, Vector<Ptr<Node>>{node}, texture);
}

void Viewport::renderNodesTexture2D(const Ptr<Camera> &camera, const Vector<Ptr<Node>> &nodes,
	const Ptr<Texture> &texture)
{
	if (startTexture(camera, nodes, texture, false))
		finishRender();
}

bool Viewport::startRenderNode(const Ptr<Camera> &camera, const Ptr<Node> &node)
{
	return startRenderNodes(camera, Vector<Ptr<Node>>{node});
}

bool Viewport::startRenderNodes(const Ptr<Camera> &camera, const Vector<Ptr<Node>> &nodes)
{
	return start(camera, nodes, RenderState::getViewportWidth(), RenderState::getViewportHeight(), nullptr, true);
}

bool Viewport::startRenderNodeTexture2D(const Ptr<Camera> &camera, const Ptr<Node> &node, const Ptr<Texture> &texture)
{
	return startRenderNodesTexture2D(camera, Vector<Ptr<Node>>{node}, texture);
}

bool Viewport::startRenderNodesTexture2D(const Ptr<Camera> &camera, const Vector<Ptr<Node>> &nodes,
	const Ptr<Texture> &texture)
{
	return startTexture(camera, nodes, texture, true);
}

bool Viewport::startTexture(const Ptr<Camera> &camera, const Vector<Ptr<Node>> &nodes, const Ptr<Texture> &texture,
	bool on_thread)
{
	if (!texture || texture->isEmpty())
	{
		Log::error("Viewport: can't render into an empty texture\n");
		return false;
	}
	return start(camera, nodes, texture->getWidth(), texture->getHeight(), texture, on_thread);
}

bool Viewport::isRenderReady() const
{
	// A render that could have no thread of its own fills its rows in finishRender: it is ready at
	// once, or a caller waiting for it would wait for ever.
	return pending_ && pending_->rows.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

void Viewport::renderTexture2D(const Ptr<Camera> &camera, const Ptr<Texture> &texture, int width, int height, int hdr)
{
	if (startWorld(camera, texture, width, height, hdr, false))
		finishRender();
}

bool Viewport::startRenderTexture2D(const Ptr<Camera> &camera, const Ptr<Texture> &texture, int width, int height,
	int hdr)
{
	return startWorld(camera, texture, width, height, hdr, true);
}

bool Viewport::startWorld(const Ptr<Camera> &camera, const Ptr<Texture> &texture, int width, int height, int hdr,
	bool on_thread)
{
	finishRender();
	if (!texture)
	{
		Log::error("Viewport: can't render into a null texture\n");
		return false;
	}
	if (!camera)
	{
		texture->clear();
		Log::error("Viewport: can't render without a camera\n");
		return false;
	}
	if (!renderableSize(width, height))
	{
		texture->clear();
		return false;
	}
	if (!world_scene_)
		world_scene_ = std::make_shared<RenderScene>();
	world_scene_->update();
	// A frame that is kept must not show a material in the grey it has while it is being prepared.
	if (world_scene_->getNumUnprepared() > 0)
	{
		Materials::flushShadersCompiling();
		world_scene_->refreshColors();
	}

	// The picture is made where the rows are filled: at 3840 x 2160 it and the renderer's depth buffer
	// are tens of megabytes touched for the first time. The camera is copied, as it may move meanwhile;
	// the world's items are not updated again before the render is finished.
	// A picture of the same size and format, taken back from the texture at the last finish, is drawn
	// over whole; the renderer's depth buffer is kept as well.
	const int format = hdr != 0 ? Texture::FORMAT_RGBA16F : Texture::FORMAT_RGBA8;
	const bool reuse = spare_picture_ && isBlankLike(*spare_picture_, width, height, format);
	const Ptr<Texture> picture = reuse ? spare_picture_ : Texture::create();
	spare_picture_ = nullptr;
	if (!world_depth_)
		world_depth_ = std::make_shared<std::vector<float>>();
	auto fill = [scene = world_scene_, view = *camera, picture, reuse, depth = world_depth_, width, height, format] {
		if (!reuse && !picture->create2D(width, height, format, 0))
			return;
		RenderSettings settings;
		settings.background &= 0xffffff00u;
		settings.depth = depth.get();
		try
		{
			Renderer::render(view, scene->getItems(), picture->getImage(), settings);
		}
		catch (const std::bad_alloc &)
		{
			picture->clear();
		}
	};
	auto pending = std::make_unique<Pending>();
	pending->texture = texture;
	pending->picture = picture;
	pending->width = width;
	pending->height = height;
	pending->render_mode = render_mode_;
	try
	{
		pending->rows = std::async(on_thread ? std::launch::async : std::launch::deferred, std::move(fill));
	}
	catch (const std::system_error &)
	{
		pending->rows = std::async(std::launch::deferred, std::move(fill));
	}
	pending_ = std::move(pending);
	return true;
}

void Viewport::finishWorld(Pending &pending)
{
	pending.rows.get();
	// The renderer's depth buffer, and for RGBA16F its 8-bit picture, come on top of the picture's own
	// memory: an empty picture is one of those that could not be had.
	if (pending.picture->isEmpty())
	{
		pending.texture->clear();
		Log::error("Viewport: not enough memory to render at %d x %d\n", pending.width, pending.height);
		return;
	}
	pending.texture->swap(pending.picture);
	// What the texture held before is nobody's now: the next render at its size draws into it.
	if (!pending.picture->isEmpty())
		spare_picture_ = pending.picture;
	++num_renders_;
}

bool Viewport::start(const Ptr<Camera> &camera, const Vector<Ptr<Node>> &nodes, int width, int height,
	const Ptr<Texture> &texture, bool on_thread)
{
	finishRender();
	if (!camera)
	{
		Log::error("Viewport: can't render without a camera\n");
		return false;
	}
	if (!renderableSize(width, height))
		return false;
	if (!scene_)
		scene_ = std::make_shared<RenderScene>();
	if (!rasterizer_)
		rasterizer_ = std::make_shared<GBufferRasterizer>();

	GBufferRasterizer::Lighting lighting;
	lighting.fill_lit = render_mode_ != RENDER_MODE_GBUFFER;
	const bool node_lights = node_light_usage_ == NODE_LIGHT_USAGE_NODES;
	scene_->updateNodes(nodes, [&lighting, node_lights](const Ptr<Node> &node) {
		if (!node_lights || node->getType() != Node::LIGHT_WORLD || !node->isEnabled())
			return;
		if (const auto *light = dynamic_cast<const LightWorld *>(node.get()))
			lighting.lights.append({light->getDirection(), light->getColor()});
	});
	// A material still on its way would draw grey in a picture that is kept (an atlas cell): wait.
	if (scene_->getNumUnprepared() > 0)
	{
		Materials::flushShadersCompiling();
		scene_->refreshColors();
	}
	if (!node_lights)
	{
		const RenderSettings defaults;
		lighting.lights.append({defaults.light_direction, Math::vec4(1.0f, 1.0f, 1.0f, 1.0f)});
	}
	loadEnvironment();
	if (!isDebugLightsOn())
		lighting.ambient = environment_color_;
	lighting.ssao_intensity = Render::getSSAOIntensity();

	// The rows read only what is decided above: the scene's items (drawable from any thread), the
	// matrices and the lighting; the scene is not updated again before the render is finished.
	const Math::dmat4 modelview = camera->getModelview();
	const Math::mat4 projection = camera->getProjection(width, height);
	auto fill = [scene = scene_, rasterizer = rasterizer_, gbuffer = gbuffer_, modelview, projection, lighting, width,
					height] {
		rasterizer->render(scene->getItems(), modelview, projection, lighting, width, height, *gbuffer);
	};
	auto pending = std::make_unique<Pending>();
	pending->texture = texture;
	pending->width = width;
	pending->height = height;
	pending->render_mode = render_mode_;
	try
	{
		pending->rows = std::async(on_thread ? std::launch::async : std::launch::deferred, std::move(fill));
	}
	catch (const std::system_error &)
	{
		// No thread to be had: the rows are filled by finishRender() instead.
		pending->rows = std::async(std::launch::deferred, std::move(fill));
	}
	pending_ = std::move(pending);
	return true;
}

void Viewport::finishRender()
{
	if (!pending_)
		return;
	const std::unique_ptr<Pending> pending = std::move(pending_);
	if (pending->picture)
	{
		finishWorld(*pending);
		return;
	}
	try
	{
		pending->rows.get();
	}
	catch (const std::bad_alloc &)
	{
		// A size below MAX_SIZE may still need more memory than there is (about 85 bytes a pixel).
		*gbuffer_ = GBuffer();
		Log::error("Viewport: not enough memory to render at %d x %d\n", pending->width, pending->height);
		return;
	}
	++num_renders_;

	const bool gbuffer_only = pending->render_mode == RENDER_MODE_GBUFFER;
	fireEvent(end_opacity_gbuffer_);
	if (!gbuffer_only)
	{
		fireEvent(end_ssrtgi_);
		fireEvent(begin_composite_deferred_);
	}
	// The composite comes last, as on a GPU: what the events' passes drew into the texture is covered.
	Texture *texture = pending->texture.get();
	if (!texture)
		return;
	// Remade at another size since the start, the texture has no room for these rows.
	if (texture->getWidth() != pending->width || texture->getHeight() != pending->height)
	{
		Log::error("Viewport: the texture changed its size during the render\n");
		return;
	}
	writeFinalColor(*gbuffer_, gbuffer_only, texture->getImage());
}

void Viewport::releaseWorldBuffers()
{
	finishRender();
	spare_picture_ = nullptr;
	world_depth_ = nullptr;
}

void Viewport::loadEnvironment()
{
	if (environment_loaded_)
		return;
	environment_loaded_ = true;
	environment_color_ = Math::vec4();
	if (environment_path_.empty())
		return;
	Image image;
	String error;
	if (!RenderScene::decodeTexture(environment_path_, image, &error))
	{
		Log::warning("Viewport: no environment light: %s\n", error.get());
		return;
	}
	environment_color_ = meanColor(image);
}

void Viewport::fireEvent(Event<> &event)
{
	PostRenderTargetScope scope(gbuffer_.get());
	event.run();
}

} // namespace Orvanta

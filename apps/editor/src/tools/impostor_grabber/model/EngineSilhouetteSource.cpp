#include "EngineSilhouetteSource.h"

#include "SilhouetteAccumulator.h"
#include "SilhouetteRenderer.h"

#include <Orvanta/Render.h>


namespace Impostors
{

namespace
{

// The shader compile mode every impostor render runs in.
constexpr int IMPOSTOR_SHADERS_COMPILE_MODE = 1;

} // namespace

struct EngineSilhouetteSource::Job
{
	Job(const Orvanta::Vector<CameraView> &views, int width, int height, const ImageCallback &callback)
		: views(views)
		, accumulator(width, height)
		, callback(callback)
	{}

	Orvanta::Vector<CameraView> views;
	SilhouetteAccumulator accumulator;
	ImageCallback callback;
	int next_view = 0;
};

EngineSilhouetteSource::EngineSilhouetteSource(std::chrono::nanoseconds budget)
	: budget_(budget)
{}

EngineSilhouetteSource::~EngineSilhouetteSource() = default;

void EngineSilhouetteSource::render(const Orvanta::Ptr<Orvanta::Node> &node, const Orvanta::Vector<CameraView> &views,
	const Orvanta::Math::mat4 &projection, int width, int height, const ImageCallback &callback)
{
	// A view of the render it replaces must not be blended into this one.
	job_.reset();
	if (renderer_)
		renderer_->finish();
	// The compile mode is the impostors' while the renderer finds its material.
	const int compile_mode = Orvanta::Render::getShadersCompileMode();
	Orvanta::Render::setShadersCompileMode(IMPOSTOR_SHADERS_COMPILE_MODE);
	// The fit renders one node at one size a few times: one renderer, whose viewport keeps its
	// G-buffer, rather than one allocating and clearing its own per render.
	if (!renderer_ || renderer_->getNode() != node || renderer_->getWidth() != width || renderer_->getHeight() != height)
	{
		renderer_.reset();
		renderer_ = std::make_unique<SilhouetteRenderer>(node, projection, width, height);
	}
	renderer_->setProjection(projection);
	job_ = std::make_unique<Job>(views, width, height, callback);
	Orvanta::Render::setShadersCompileMode(compile_mode);
	render_views(true);
}

void EngineSilhouetteSource::step()
{
	// Finishing a view whose rows are still being filled would hold the GUI thread until they are.
	if (job_ && (budget_ < std::chrono::nanoseconds::zero() || is_step_ready()))
		render_views(false);
}

bool EngineSilhouetteSource::is_step_ready() const
{
	return !job_ || !renderer_ || !renderer_->isRendering() || renderer_->isRenderReady();
}

void EngineSilhouetteSource::release()
{
	job_.reset();
	renderer_.reset();
}

void EngineSilhouetteSource::render_views(bool first)
{
	Job &job = *job_;
	SilhouetteRenderer &renderer = *renderer_;
	if (renderer.isValid() && job.accumulator.isValid())
	{
		const int compile_mode = Orvanta::Render::getShadersCompileMode();
		Orvanta::Render::setShadersCompileMode(IMPOSTOR_SHADERS_COMPILE_MODE);
		const auto finish_view = [&] {
			if (!renderer.isRendering())
				return;
			renderer.finish();
			job.accumulator.blend(renderer.getTexture());
		};
		// The render call only starts its first view; a step finishes the view started before it (its
		// rows had the time between to fill), then starts the next.
		if (first && job.next_view < job.views.size())
			renderer.start(job.views[job.next_view++]);
		const bool whole = budget_ < std::chrono::nanoseconds::zero();
		if (!first || whole)
			finish_view();
		if (whole)
		{
			while (job.next_view < job.views.size())
			{
				renderer.start(job.views[job.next_view++]);
				finish_view();
			}
		}
		else if (!first && job.next_view < job.views.size())
			renderer.start(job.views[job.next_view++]);
		Orvanta::Render::setShadersCompileMode(compile_mode);
		if (renderer.isRendering() || job.next_view < job.views.size())
			return;
	}
	// Gone before the callback: the callback may start the next render.
	const std::unique_ptr<Job> done = std::move(job_);
	// An accumulator that could not be made reads back as an empty picture.
	Orvanta::Render::transferTextureToImage(done->callback, done->accumulator.getTexture());
}

} // namespace Impostors

#include "EngineSilhouetteSource.h"

#include "SilhouetteAccumulator.h"
#include "SilhouetteRenderer.h"

#include <Orvanta/Render.h>

#include <QElapsedTimer>

namespace Impostors
{

namespace
{

// The shader compile mode every impostor render runs in.
constexpr int IMPOSTOR_SHADERS_COMPILE_MODE = 1;

} // namespace

struct EngineSilhouetteSource::Job
{
	Job(const Orvanta::Ptr<Orvanta::Node> &node, const Orvanta::Vector<CameraView> &views,
		const Orvanta::Math::mat4 &projection, int width, int height, const ImageCallback &callback)
		: views(views)
		, renderer(node, projection, width, height)
		, accumulator(width, height)
		, callback(callback)
	{}

	Orvanta::Vector<CameraView> views;
	SilhouetteRenderer renderer;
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
	// The compile mode is the impostors' while the renderer finds its material.
	const int compile_mode = Orvanta::Render::getShadersCompileMode();
	Orvanta::Render::setShadersCompileMode(IMPOSTOR_SHADERS_COMPILE_MODE);
	job_ = std::make_unique<Job>(node, views, projection, width, height, callback);
	Orvanta::Render::setShadersCompileMode(compile_mode);
	render_views();
}

void EngineSilhouetteSource::step()
{
	if (job_)
		render_views();
}

void EngineSilhouetteSource::render_views()
{
	Job &job = *job_;
	if (job.renderer.isValid() && job.accumulator.isValid())
	{
		const int compile_mode = Orvanta::Render::getShadersCompileMode();
		Orvanta::Render::setShadersCompileMode(IMPOSTOR_SHADERS_COMPILE_MODE);
		QElapsedTimer spent;
		spent.start();
		while (job.next_view < job.views.size())
		{
			job.renderer.render(job.views[job.next_view++]);
			job.accumulator.blend(job.renderer.getTexture());
			if (budget_ >= std::chrono::nanoseconds::zero() && spent.nsecsElapsed() >= budget_.count())
				break;
		}
		Orvanta::Render::setShadersCompileMode(compile_mode);
		if (job.next_view < job.views.size())
			return;
	}
	// Gone before the callback: the callback may start the next render.
	const std::unique_ptr<Job> done = std::move(job_);
	// An accumulator that could not be made reads back as an empty picture.
	Orvanta::Render::transferTextureToImage(done->callback, done->accumulator.getTexture());
}

} // namespace Impostors

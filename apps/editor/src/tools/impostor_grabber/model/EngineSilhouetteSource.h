#pragma once

#include "SilhouetteSource.h"

#include <chrono>
#include <memory>

namespace Impostors
{

class SilhouetteRenderer;

// Silhouettes rendered by the engine: every view through one SilhouetteRenderer (kept from render
// to render at one node and size), blended by a SilhouetteAccumulator, then read back. The render
// call starts the first view; each step() then finishes the view started before, once its rows are
// filled on their own thread, and starts the next; a step that comes before the rows are filled
// waits for a later one. The editor keeps painting and handling input while the rows are filled
// (the first view's include the G-buffer's allocation, a few hundred milliseconds).
class EngineSilhouetteSource : public SilhouetteSource
{
public:
	// Any budget takes one view per step; NO_BUDGET renders every view at once.
	static constexpr std::chrono::nanoseconds NO_BUDGET{-1};
	static constexpr std::chrono::nanoseconds DEFAULT_BUDGET = std::chrono::milliseconds(25);

	explicit EngineSilhouetteSource(std::chrono::nanoseconds budget = DEFAULT_BUDGET);
	~EngineSilhouetteSource() override;

	void render(const Orvanta::Ptr<Orvanta::Node> &node, const Orvanta::Vector<CameraView> &views,
		const Orvanta::Math::mat4 &projection, int width, int height, const ImageCallback &callback) override;
	void step() override;
	void release() override;
	// A render has views left to draw.
	bool is_rendering() const { return job_ != nullptr; }
	// The next step() moves the render on: the rows of the view started before are filled (or there
	// is no render on its way).
	bool is_step_ready() const;

private:
	struct Job;

	// first: the render call's own, which only starts its first view unless there is no budget.
	void render_views(bool first);

	std::chrono::nanoseconds budget_;
	std::unique_ptr<SilhouetteRenderer> renderer_;
	std::unique_ptr<Job> job_;
};

} // namespace Impostors

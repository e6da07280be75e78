#pragma once

#include "SilhouetteSource.h"

#include <chrono>
#include <memory>

namespace Impostors
{

// Silhouettes rendered by the engine: every view through a SilhouetteRenderer, blended by a
// SilhouetteAccumulator, then read back. The engine renders on the GUI thread only, so a render
// takes views until its time budget is spent and goes on at the next step(): the editor keeps
// painting and handling input between them.
class EngineSilhouetteSource : public SilhouetteSource
{
public:
	// At least one view per step, then as many as fit the budget; NO_BUDGET renders every view at once.
	static constexpr std::chrono::nanoseconds NO_BUDGET{-1};
	static constexpr std::chrono::nanoseconds DEFAULT_BUDGET = std::chrono::milliseconds(25);

	explicit EngineSilhouetteSource(std::chrono::nanoseconds budget = DEFAULT_BUDGET);
	~EngineSilhouetteSource() override;

	void render(const Orvanta::Ptr<Orvanta::Node> &node, const Orvanta::Vector<CameraView> &views,
		const Orvanta::Math::mat4 &projection, int width, int height, const ImageCallback &callback) override;
	void step() override;
	// A render has views left to draw.
	bool is_rendering() const { return job_ != nullptr; }

private:
	struct Job;

	void render_views();

	std::chrono::nanoseconds budget_;
	std::unique_ptr<Job> job_;
};

} // namespace Impostors

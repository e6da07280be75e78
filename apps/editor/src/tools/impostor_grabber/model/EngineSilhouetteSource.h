#pragma once

#include "SilhouetteSource.h"

namespace Impostors
{

// Silhouettes rendered by the engine: every view through a SilhouetteRenderer, blended by a
// SilhouetteAccumulator, read back before render() returns.
class EngineSilhouetteSource : public SilhouetteSource
{
public:
	void render(const Orvanta::Ptr<Orvanta::Node> &node, const Orvanta::Vector<CameraView> &views,
		const Orvanta::Math::mat4 &projection, int width, int height, const ImageCallback &callback) override;
};

} // namespace Impostors

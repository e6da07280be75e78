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

void EngineSilhouetteSource::render(const Orvanta::Ptr<Orvanta::Node> &node, const Orvanta::Vector<CameraView> &views,
	const Orvanta::Math::mat4 &projection, int width, int height, const ImageCallback &callback)
{
	const int compile_mode = Orvanta::Render::getShadersCompileMode();
	Orvanta::Render::setShadersCompileMode(IMPOSTOR_SHADERS_COMPILE_MODE);

	SilhouetteRenderer renderer(node, projection, width, height);
	SilhouetteAccumulator accumulator(width, height);
	if (renderer.isValid() && accumulator.isValid())
		for (const CameraView &view : views)
		{
			renderer.render(view);
			accumulator.blend(renderer.getTexture());
		}

	Orvanta::Render::setShadersCompileMode(compile_mode);
	// An accumulator that could not be made reads back as an empty picture.
	Orvanta::Render::transferTextureToImage(callback, accumulator.getTexture());
}

} // namespace Impostors

#pragma once

#include "CameraView.h"

#include <Orvanta/Image.h>
#include <Orvanta/Math.h>
#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

#include <functional>

namespace Impostors
{

// What the camera setup measures: the node's silhouettes from every view, max-blended into one
// width x height picture whose first channel is above 0 where anything is covered.
class SilhouetteSource
{
public:
	using ImageCallback = std::function<void(const Orvanta::Ptr<Orvanta::Image> &image)>;

	virtual ~SilhouetteSource() = default;

	// Renders and hands the picture to the callback, before returning or later on the GUI thread
	// (from a later step()). A picture that could not be made arrives null or empty. A render asked
	// for while another is on its way replaces it: only the new callback is called.
	virtual void render(const Orvanta::Ptr<Orvanta::Node> &node, const Orvanta::Vector<CameraView> &views,
		const Orvanta::Math::mat4 &projection, int width, int height, const ImageCallback &callback) = 0;
	// Goes on with a render spread over several frames; called once a frame while the picture is awaited.
	virtual void step() {}
	// Gives back what the renders kept for the next one (a render on its way is dropped); the fit
	// calls it once it has measured its last picture.
	virtual void release() {}
};

} // namespace Impostors

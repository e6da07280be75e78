#pragma once

#include "GrabVegetationThread.h"

namespace Impostors
{

// The vegetation normal map: four renders per cell lit along the camera's +X, -X, +Y and -Y axes
// with the engine's light-only debug material, each lighting pass kept in a texture of its own, and
// one compose pass that turns the four into the normal.
class GrabVegetationNormalThread : public GrabVegetationThread
{
	Q_OBJECT

public:
	static constexpr int NUM_LIGHTINGS = 4;

	explicit GrabVegetationNormalThread(const MasterParams &params, QObject *parent = nullptr);

	// The light's frames for a camera's world transform, in render order: the light's Z axis along
	// the camera's +X, -X, +Y and -Y axes.
	static void light_frames(const Orvanta::Math::dmat4 &camera_transform, Orvanta::Math::dmat4 frames[NUM_LIGHTINGS]);

protected:
	void release_resources() override;
	void render(const Orvanta::Ptr<Orvanta::Camera> &camera) override;
	// Lights the lighting texture of the render under way.
	void composite_pass() override;

private:
	Orvanta::Ptr<Orvanta::Texture> current_lighting_texture_;
};

} // namespace Impostors

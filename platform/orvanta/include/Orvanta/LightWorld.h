#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>

namespace Orvanta
{

// A directional light: it shines along its world transform's -Z axis. The renderer uses it when it
// is among the nodes a Viewport renders with node light usage 2 and it is enabled. Its shadow
// settings are stored (the CPU renderer draws no shadows).
class LightWorld : public Node
{
public:
	static Ptr<LightWorld> create(const Math::vec4 &color);
	LightWorld();

	void setColor(const Math::vec4 &color) { color_ = color; }
	const Math::vec4 &getColor() const { return color_; }
	void setScattering(int scattering) { scattering_ = scattering; }
	int getScattering() const { return scattering_; }
	void setNumShadowCascades(int count) { num_cascades_ = count; }
	int getNumShadowCascades() const { return num_cascades_; }
	void setShadowCascadeBorder(int cascade, float border);
	float getShadowCascadeBorder(int cascade) const;
	void setMode(int mode) { mode_ = mode; }
	int getMode() const { return mode_; }
	void setShadowResolution(int resolution) { shadow_resolution_ = resolution; }
	int getShadowResolution() const { return shadow_resolution_; }
	// The direction the light travels, in world space (unit length).
	Math::dvec3 getDirection() const;

	Ptr<Node> clone() const override;

private:
	Math::vec4 color_ = Math::vec4(1, 1, 1, 1);
	int scattering_ = 0;
	int num_cascades_ = 1;
	float cascade_borders_[4] = {0.0f, 0.0f, 0.0f, 0.0f};
	int mode_ = 0;
	int shadow_resolution_ = 0;
};

} // namespace Orvanta

#pragma once

#include "GrabThreadTemplate.h"

#include <Orvanta/LightWorld.h>

namespace Impostors
{

// One layer of the lighting output: the node lit by one light tilted 45 degrees and turned to one of
// four sides (layer 0 to 3: pi, pi/2, 0, -pi/2 about the world Z axis), plus the editor's environment.
class GrabLightingLayerThread : public GrabThreadTemplate
{
	Q_OBJECT

public:
	static constexpr const char *ENVIRONMENT_TEXTURE = "editor2/textures/editor_environment.texture";

	GrabLightingLayerThread(const MasterParams &params, int layer, QObject *parent = nullptr);

	int get_layer() const { return layer_; }
	// The light's world transform for a layer.
	static Orvanta::Math::dmat4 light_transform(int layer);

protected:
	void init_resources() override;
	void release_resources() override;
	void setup_viewport() override;
	void render(const Orvanta::Ptr<Orvanta::Camera> &camera) override;

	int layer_ = 0;
	Orvanta::Ptr<Orvanta::LightWorld> light_;
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes_;
};

} // namespace Impostors

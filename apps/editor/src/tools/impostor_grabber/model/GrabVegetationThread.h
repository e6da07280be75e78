#pragma once

#include "GrabThreadTemplate.h"

#include <Orvanta/LightWorld.h>

#include <functional>
#include <vector>

namespace Impostors
{

// What the vegetation grabs share: the node lit by the grab light alone, rendered with the engine's
// light-only debug material into scratch lighting textures, which an output material then turns into the map.
class GrabVegetationThread : public GrabThreadTemplate
{
	Q_OBJECT

public:
	// output_material: the pass that makes the map from the lighting textures.
	GrabVegetationThread(const MasterParams &params, const char *output_material, int num_lighting_textures,
		QObject *parent = nullptr);

protected:
	void init_resources() override;
	void release_resources() override;
	void setup_viewport() override;

	// Runs when the deferred composite of every render begins.
	virtual void composite_pass() = 0;

	// False when a lighting texture could not be made.
	bool has_lighting_textures() const;
	// The engine's light-only debug material; logs missing_error (a whole line) when it has none.
	static Orvanta::Ptr<Orvanta::Material> find_debug_lights(const char *missing_error);
	// Runs draw with only debug_lights in the debug list and shadows reaching past the node, then
	// hands the engine's settings back as it found them.
	void render_light_only(const Orvanta::Ptr<Orvanta::Material> &debug_lights, const std::function<void()> &draw);

	Orvanta::Ptr<Orvanta::LightWorld> light_;
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Node>> nodes_;
	Orvanta::Ptr<Orvanta::Material> lighting_material_;
	Orvanta::Ptr<Orvanta::Material> output_material_;
	// Supersampled cell size each; null where one could not be made.
	std::vector<Orvanta::Ptr<Orvanta::Texture>> lighting_textures_;

private:
	const char *output_material_name_;
	int pass_id_ = 0;
};

} // namespace Impostors

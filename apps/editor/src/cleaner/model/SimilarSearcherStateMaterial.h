#pragma once

#include "SimilarSearcherState.h"

#include <Orvanta/Material.h>
#include <Orvanta/ObjectMeshStatic.h>

namespace cleaner
{

// Materials: each material is drawn on the preview mesh into a texture, read back and fingerprinted.
// Renders are issued on the GUI thread, at most 32 in flight, and consumed in issue order.
class SimilarSearcherStateMaterial : public SimilarSearcherState
{
public:
	static constexpr const char *PREVIEW_MESH = "editor2/meshes/custom_material_preview.mesh";
	static constexpr const char *PREVIEW_TEXTURE = "editor2/textures/surface_texture_for_preview.texture";
	static constexpr int MAX_IN_FLIGHT = 32;

	explicit SimilarSearcherStateMaterial(tbb::Queue *queue);
	~SimilarSearcherStateMaterial() override;

	void collect(const Orvanta::Vector<as::Asset> &assets) override;
	void update() override;
	void start() override;

	// TODO(material state): renderer, transfers and the tests' seam.
};

} // namespace cleaner

#pragma once

#include "MaterialPreviewRenderer.h"
#include "SimilarSearcherState.h"

#include <Orvanta/Material.h>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>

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
	// A picture not back by then counts as none, so one lost render cannot hold the search.
	static constexpr std::chrono::milliseconds TRANSFER_TIMEOUT{10000};

	// Monotonic time, for the time-out of the transfers.
	using Clock = std::function<std::chrono::milliseconds()>;

	// Draws with the editor's NodeRenderer on the preview mesh.
	explicit SimilarSearcherStateMaterial(tbb::Queue *queue);
	// clock: null for the steady clock.
	SimilarSearcherStateMaterial(tbb::Queue *queue, std::unique_ptr<MaterialPreviewRenderer> renderer,
		Clock clock = nullptr);
	~SimilarSearcherStateMaterial() override;

	void collect(const Orvanta::Vector<as::Asset> &assets) override;
	void update() override;
	void start() override;

	// Renders issued in this run, and those still in flight.
	int issued() const { return issued_; }
	int inFlight() const { return int(transfers_.size()); }

private:
	struct Transfer
	{
		int index = 0;
		std::chrono::milliseconds issued_at{0};
		std::unique_ptr<MaterialPreview> preview;
	};

	void drain();
	void refill();
	// The item's render brought no picture: it joins nothing, and its share of the phase is done.
	void dropPicture(int index, const char *reason);

	std::unique_ptr<MaterialPreviewRenderer> renderer_;
	Clock clock_;
	bool unready_logged_ = false;
	int issued_ = 0;
	Orvanta::Vector<Orvanta::Ptr<Orvanta::Material>> materials_;
	std::deque<Transfer> transfers_;
};

} // namespace cleaner

#include "SimilarSearcherStateMaterial.h"

#include <algorithm>

#include <zedaraveri/render/TextureTransfer.h>

#include <Orvanta/Log.h>

namespace cleaner
{

namespace
{

std::chrono::milliseconds steadyNow()
{
	return std::chrono::duration_cast<std::chrono::milliseconds>(
		std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace

SimilarSearcherStateMaterial::SimilarSearcherStateMaterial(tbb::Queue *queue)
	: SimilarSearcherStateMaterial(queue, std::make_unique<NodeMaterialPreviewRenderer>(PREVIEW_MESH, PREVIEW_TEXTURE))
{
}

SimilarSearcherStateMaterial::SimilarSearcherStateMaterial(tbb::Queue *queue,
	std::unique_ptr<MaterialPreviewRenderer> renderer, Clock clock)
	: SimilarSearcherState(queue)
	, renderer_(std::move(renderer))
	, clock_(clock ? std::move(clock) : Clock(steadyNow))
{
}

// Members go in reverse order: the transfers, the materials, then the mesh and its renderer.
SimilarSearcherStateMaterial::~SimilarSearcherStateMaterial() = default;

void SimilarSearcherStateMaterial::collect(const Orvanta::Vector<as::Asset> &assets)
{
	// Renders of an earlier run are abandoned here: their pictures never reach this one.
	transfers_.clear();
	items_.clear();
	materials_.clear();
	issued_ = 0;

	Orvanta::String why;
	const bool ready = renderer_->isReady(&why);
	for (const as::Asset &asset : assets)
	{
		const Orvanta::OGUID runtime = asset.findMaterialRuntime().guid();
		if (runtime.isEmpty())
			continue;
		if (!ready)
		{
			if (!unready_logged_)
				Orvanta::Log::warning("Similar assets: the preview mesh %s cannot be loaded (%s), materials are not "
									  "compared.\n",
					PREVIEW_MESH, why.get());
			unready_logged_ = true;
			break;
		}
		Orvanta::Ptr<Orvanta::Material> material = renderer_->findMaterial(runtime);
		if (!material)
			continue;
		items_.append(asset.guid());
		materials_.append(std::move(material));
	}
	prepare();
}

void SimilarSearcherStateMaterial::start()
{
	transfers_.clear();
	issued_ = 0;
	phase_ = 1;
	jobs_ = materials_.size();
	run_->pending = jobs_;
}

void SimilarSearcherStateMaterial::update()
{
	SimilarSearcherState::update();
	if (phase_ != 1)
		return;
	drain();
	refill();
}

void SimilarSearcherStateMaterial::drain()
{
	const std::chrono::milliseconds now = clock_();
	while (!transfers_.empty())
	{
		Transfer &front = transfers_.front();
		const int state = front.preview->state();
		if (state == TextureTransfer::STATE_DONE)
		{
			Orvanta::Ptr<Orvanta::Image> image = front.preview->takeImage();
			if (!image || image->isEmpty())
			{
				dropPicture(front.index, "came back empty");
			}
			else
			{
				enqueue([run = run_, index = front.index, image]() mutable {
					if (run->cancelled)
						return;
					fingerprint_item(*run, index, std::move(image));
				});
			}
		}
		else if (state == TextureTransfer::STATE_FAILED)
		{
			dropPicture(front.index, "could not be rendered");
		}
		else if (now - front.issued_at >= TRANSFER_TIMEOUT)
		{
			dropPicture(front.index, "was not ready in time");
		}
		else
		{
			// Consumed in issue order: a later picture that is ready waits for this one.
			break;
		}
		transfers_.pop_front();
		// Renders wait in the pool's queue behind older ones: the time-out runs from when a
		// render became the oldest, so one that never started is not dropped with the one ahead.
		if (!transfers_.empty())
			transfers_.front().issued_at = std::max(transfers_.front().issued_at, now);
	}
}

void SimilarSearcherStateMaterial::refill()
{
	while (issued_ < materials_.size() && int(transfers_.size()) < MAX_IN_FLIGHT)
	{
		Transfer transfer;
		transfer.index = issued_;
		transfer.issued_at = clock_();
		transfer.preview = renderer_->issue(materials_[issued_], preview_resolution_);
		transfers_.push_back(std::move(transfer));
		++issued_;
	}
}

void SimilarSearcherStateMaterial::dropPicture(int index, const char *reason)
{
	Orvanta::Log::warning("Similar assets: the preview of material %s %s, it is left out.\n",
		items_[index].makeString().get(), reason);
	fingerprint_item(*run_, index, nullptr);
}

} // namespace cleaner

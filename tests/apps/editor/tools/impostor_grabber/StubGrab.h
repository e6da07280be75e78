#pragma once

#include "tools/impostor_grabber/model/GrabThreadBase.h"

#include <Orvanta/GBuffer.h>
#include <Orvanta/Game.h>
#include <Orvanta/Image.h>
#include <Orvanta/Ptr.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace
{

using Orvanta::Image;

// What the stub grabs saw, shared by all of one job's.
struct GrabRecord
{
	std::vector<int> kinds;
	std::vector<int> phis;
	// The G-buffer each grab was handed.
	std::vector<const Orvanta::GBuffer *> gbuffers;
	int destroyed = 0;
	int aborted = 0;
	bool game_on_while_grabbing = false;
};

// Takes three frames, reporting a third each, then hands over its prepared atlas.
class StubGrab : public Impostors::GrabThreadBase
{
public:
	StubGrab(Orvanta::Ptr<Image> image, GrabRecord &record)
		: image_(std::move(image))
		, record_(record)
	{}
	~StubGrab() override { ++record_.destroyed; }

	void update() override
	{
		record_.game_on_while_grabbing |= Orvanta::Game::isEnabled();
		++steps_;
		emit progress(static_cast<float>(steps_) / STEPS);
		if (steps_ == STEPS)
			emit finished();
	}
	void abort() override
	{
		++record_.aborted;
		GrabThreadBase::abort();
	}
	Orvanta::Ptr<Image> get_image() override { return image_; }

private:
	static constexpr int STEPS = 3;
	Orvanta::Ptr<Image> image_;
	GrabRecord &record_;
	int steps_ = 0;
};

Orvanta::Ptr<Image> atlas(uint32_t rgba)
{
	auto image = Image::create();
	image->create2D(16, 8, Image::FORMAT_RGBA8);
	image->fill(rgba);
	return image;
}

} // namespace

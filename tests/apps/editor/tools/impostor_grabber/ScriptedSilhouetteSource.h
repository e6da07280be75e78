#pragma once

#include "tools/impostor_grabber/model/SilhouetteSource.h"

#include <deque>
#include <vector>

// Hands out prepared silhouette pictures, one per render, and records what each render was asked.
class ScriptedSilhouetteSource : public Impostors::SilhouetteSource
{
public:
	struct Call
	{
		float half_width = 0.0f;
		int width = 0;
		int height = 0;
		int views = 0;
		bool node_enabled = false;
	};

	void render(const Orvanta::Ptr<Orvanta::Node> &node, const Orvanta::Vector<Impostors::CameraView> &views,
		const Orvanta::Math::mat4 &projection, int width, int height, const ImageCallback &callback) override
	{
		calls.push_back({1.0f / projection(0, 0), width, height, views.size(), node && node->isEnabled()});
		node_ = node;
		Orvanta::Ptr<Orvanta::Image> image;
		if (!images.empty())
		{
			image = images.front();
			images.pop_front();
		}
		if (deliver_later)
		{
			pending = callback;
			pending_image = image;
		}
		else
			callback(image);
	}

	// Records whether the node showed while the render went on.
	void step() override { steps.push_back(node_ && node_->isEnabled()); }

	// Delivers a picture held back by deliver_later.
	void deliver()
	{
		ImageCallback callback = std::move(pending);
		pending = nullptr;
		if (callback)
			callback(pending_image);
	}

	std::deque<Orvanta::Ptr<Orvanta::Image>> images;
	std::vector<Call> calls;
	std::vector<bool> steps;
	bool deliver_later = false;
	ImageCallback pending;
	Orvanta::Ptr<Orvanta::Image> pending_image;

private:
	Orvanta::Ptr<Orvanta::Node> node_;
};

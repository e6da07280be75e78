#include "ImpostorGrabberCameraSetup.h"

#include "ImpostorHelpers.h"

#include <Orvanta/Log.h>

#include <algorithm>

namespace Impostors
{

namespace
{

constexpr float MIN_RADIUS = 1e-6f;
// The first silhouette is rendered a little wider than the bound sphere, so it never touches.
constexpr float INITIAL_WIDTH_SCALE = 1.1f;
constexpr int MAX_WIDEN_STEPS = 10;

bool isCovered(const Orvanta::Image &image, int x, int y)
{
	return image.get2D(x, y).r > 0;
}

bool isRowEmpty(const Orvanta::Image &image, int y)
{
	for (int x = 0; x < image.getWidth(); ++x)
		if (isCovered(image, x, y))
			return false;
	return true;
}

bool isColumnEmpty(const Orvanta::Image &image, int x)
{
	for (int y = 0; y < image.getHeight(); ++y)
		if (isCovered(image, x, y))
			return false;
	return true;
}

} // namespace

ImpostorGrabberCameraSetup::ImpostorGrabberCameraSetup(std::unique_ptr<SilhouetteSource> source)
	: source_(std::move(source))
	, alive_(std::make_shared<char>(0))
{}

ImpostorGrabberCameraSetup::~ImpostorGrabberCameraSetup() = default;

bool ImpostorGrabberCameraSetup::start()
{
	if (!init())
		return false;
	state_ = STATE_RENDER_FIRST;
	return true;
}

bool ImpostorGrabberCameraSetup::init()
{
	if (!node_ || !source_)
		return false;
	const Orvanta::Math::WorldBoundSphere sphere = node_->getHierarchyWorldBoundSphere(false);
	const float radius = static_cast<float>(sphere.radius);
	if (!(radius >= MIN_RADIUS))
		return false;
	radius_ = radius;
	const Orvanta::Math::WorldBoundBox box = node_->getHierarchyWorldBoundBox(false);
	bound_center_ = (box.min + box.max) * 0.5;
	camera_distance_ = 3.0f * radius_;
	const Orvanta::Math::dmat4 rotation = Orvanta::Math::rotationOf(node_->getWorldTransform());
	views_ = build_views(bound_center_, rotation, camera_distance_, phi_, theta_);
	return true;
}

Orvanta::Vector<CameraView> ImpostorGrabberCameraSetup::build_views(const Orvanta::Math::dvec3 &center,
	const Orvanta::Math::dmat4 &rotation, float distance, int phi, int theta)
{
	using namespace Orvanta::Math;
	Orvanta::Vector<CameraView> views;
	if (phi < 1 || theta < 1 || static_cast<long long>(phi) * theta > MAX_VIEWS)
		return views;
	views.resize(phi * theta);
	const float half_pi = 1.5707964f;
	const float pi = 3.1415927f;
	const float two_pi = 6.2831855f;
	const dmat4 around = dmat4::translation(center) * rotation;
	const dmat4 back = dmat4::translation(dvec3(0.0, 0.0, distance));
	for (int row = 0; row < theta; ++row)
	{
		const float elevation = half_pi - (static_cast<float>(row) * half_pi) / static_cast<float>(theta);
		for (int column = 0; column < phi; ++column)
		{
			const float azimuth = pi - (static_cast<float>(column) * two_pi) * (1.0f / static_cast<float>(phi));
			const dmat4 camera = around * rotateZ(azimuth) * rotateX(elevation) * back;
			views[row * phi + column].modelview = inverse(camera);
		}
	}
	return views;
}

ImpostorGrabberCameraSetup::Extent ImpostorGrabberCameraSetup::find_silhouette_extent(const Orvanta::Image &image,
	float aspect)
{
	const int width = image.getWidth();
	const int height = image.getHeight();

	int top = 0;
	while (top < height / 2 && isRowEmpty(image, top))
		++top;
	int bottom = 0;
	while (height - 1 - bottom >= height / 2 && isRowEmpty(image, height - 1 - bottom))
		++bottom;
	int left = 0;
	while (left < width / 2 && isColumnEmpty(image, left))
		++left;
	int right = 0;
	while (width - 1 - right >= width / 2 && isColumnEmpty(image, width - 1 - right))
		++right;

	Extent extent;
	// Both halves empty from their edges to the middle: nothing is covered anywhere.
	extent.empty = top == height / 2 && bottom == height - height / 2;
	const int vertical = std::min(top, bottom);
	const int horizontal = std::min(left, right);
	if (static_cast<float>(horizontal) * aspect >= static_cast<float>(vertical))
	{
		extent.count = vertical;
		extent.axis = AXIS_ROWS;
	}
	else
	{
		extent.count = horizontal;
		extent.axis = AXIS_COLUMNS;
	}
	return extent;
}

ImpostorGrabberCameraSetup::Fit ImpostorGrabberCameraSetup::measure_fit(float half_width, const Orvanta::Image &image,
	float aspect)
{
	const Extent extent = find_silhouette_extent(image, aspect);
	Fit fit;
	fit.half_width = half_width;
	fit.margin = extent.count - 1;
	if (fit.margin < 1)
		return fit;
	const int half = (extent.axis == AXIS_COLUMNS ? image.getWidth() : image.getHeight()) / 2;
	fit.half_width = half_width - half_width / static_cast<float>(half) * static_cast<float>(fit.margin);
	return fit;
}

void ImpostorGrabberCameraSetup::update()
{
	switch (state_)
	{
	case STATE_RENDER_FIRST:
		initial_half_width_ = radius_ * INITIAL_WIDTH_SCALE;
		render_silhouettes(initial_half_width_, STATE_MEASURE_FIRST);
		break;
	case STATE_MEASURE_FIRST:
		if (give_up_when_empty())
			break;
		fit_ = measure_fit(initial_half_width_, *image_, aspect_);
		ratio_ = (initial_half_width_ - fit_.half_width) / initial_half_width_;
		if (ratio_ < 0.5f)
			state_ = STATE_DECIDE_CHECK;
		else
			render_silhouettes(fit_.half_width, STATE_MEASURE_SECOND);
		break;
	case STATE_MEASURE_SECOND:
		if (give_up_when_empty())
			break;
		fit_ = measure_fit(fit_.half_width, *image_, aspect_);
		ratio_ = (initial_half_width_ - fit_.half_width) / initial_half_width_;
		state_ = STATE_DECIDE_CHECK;
		break;
	case STATE_DECIDE_CHECK:
		if (ratio_ < 0.5f && fit_.margin >= 0)
			render_silhouettes(fit_.half_width, STATE_WIDEN);
		else
			state_ = STATE_FINISH;
		break;
	case STATE_WIDEN:
	{
		if (give_up_when_empty())
			break;
		// Measured again on the same picture, a touching silhouette keeps touching: it takes every
		// step and ends with the warning, which is what the fit promises for it.
		const float step = ratio_ * 0.1f;
		fit_.margin = measure_fit(fit_.half_width, *image_, aspect_).margin;
		for (int i = 0; i < MAX_WIDEN_STEPS && fit_.margin < 0; ++i)
		{
			fit_.half_width += step;
			fit_.margin = measure_fit(fit_.half_width, *image_, aspect_).margin;
		}
		state_ = STATE_FINISH;
		break;
	}
	case STATE_FINISH:
		if (fit_.margin < 0)
			Orvanta::Log::warning("Impostor creator: failed to adjust projection width/height to fit a node!\n");
		final_half_width_ = fit_.half_width;
		projection_ = make_ortho_projection(camera_distance_, final_half_width_);
		image_.reset();
		source_->release();
		state_ = STATE_DONE;
		break;
	case STATE_WAIT_IMAGE:
		with_node_shown([this] { source_->step(); });
		break;
	case STATE_NONE:
	case STATE_DONE:
		break;
	}
}

void ImpostorGrabberCameraSetup::render_silhouettes(float half_width, State next)
{
	int width = 0;
	int height = 0;
	fit_aspect(SILHOUETTE_SIZE, aspect_, &width, &height);
	const Orvanta::Math::mat4 projection = make_ortho_projection(camera_distance_, half_width);

	state_ = STATE_WAIT_IMAGE;
	std::weak_ptr<char> alive = alive_;
	with_node_shown([&] {
		source_->render(node_, views_, projection, width, height,
			[this, alive, next](const Orvanta::Ptr<Orvanta::Image> &image) {
				if (!alive.expired())
					on_image(image, next);
			});
	});
}

void ImpostorGrabberCameraSetup::with_node_shown(const std::function<void()> &render)
{
	// A grab node can be a disabled, detached copy made for the job: it must show in its silhouette.
	const bool was_enabled = node_->isEnabled();
	node_->setEnabled(true);
	render();
	node_->setEnabled(was_enabled);
}

void ImpostorGrabberCameraSetup::on_image(const Orvanta::Ptr<Orvanta::Image> &image, State next)
{
	if (state_ != STATE_WAIT_IMAGE)
		return;
	image_ = image ? Orvanta::Image::create(*image) : Orvanta::Image::create();
	state_ = next;
}

bool ImpostorGrabberCameraSetup::give_up_when_empty()
{
	if (image_ && !find_silhouette_extent(*image_, aspect_).empty)
		return false;
	fit_.half_width = initial_half_width_;
	fit_.margin = -1;
	ratio_ = 0.0f;
	state_ = STATE_FINISH;
	return true;
}

} // namespace Impostors

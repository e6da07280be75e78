#pragma once

#include "CameraView.h"
#include "SilhouetteSource.h"

#include <Orvanta/Image.h>
#include <Orvanta/Math.h>
#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/Vector.h>

#include <functional>
#include <memory>

namespace Impostors
{

// Fits the node into every view of the grid: renders its silhouettes at a first orthographic
// half-width, measures the empty border, then narrows (or widens) the projection so the node fills
// each cell without being cut. One step per update(), on the GUI thread; a picture may take several
// updates to render.
class ImpostorGrabberCameraSetup
{
public:
	enum State
	{
		STATE_NONE = 0,
		STATE_RENDER_FIRST = 1,
		STATE_MEASURE_FIRST = 2,
		STATE_MEASURE_SECOND = 3,
		STATE_DECIDE_CHECK = 4,
		STATE_WIDEN = 5,
		STATE_WAIT_IMAGE = 6,
		STATE_FINISH = 7,
		STATE_DONE = 8,
	};

	enum Axis
	{
		AXIS_ROWS = 0,
		AXIS_COLUMNS = 1,
	};

	// Empty rows or columns on the tighter side of a silhouette picture.
	struct Extent
	{
		int count = 0;
		Axis axis = AXIS_ROWS;
		// Nothing in the picture is covered.
		bool empty = true;
	};

	// A half-width with the margin it leaves; -1 when the silhouette touches the border.
	struct Fit
	{
		float half_width = 0.0f;
		int margin = 0;
	};

	// The silhouette picture's long side.
	static constexpr int SILHOUETTE_SIZE = 1024;
	// A larger grid leaves cells under 64 texels in the engine's largest texture; it also bounds
	// the views' memory against a hostile phi or theta.
	static constexpr int MAX_VIEWS = 256 * 256;

	explicit ImpostorGrabberCameraSetup(std::unique_ptr<SilhouetteSource> source);
	~ImpostorGrabberCameraSetup();

	ImpostorGrabberCameraSetup(const ImpostorGrabberCameraSetup &) = delete;
	ImpostorGrabberCameraSetup &operator=(const ImpostorGrabberCameraSetup &) = delete;

	void set_node(const Orvanta::Ptr<Orvanta::Node> &node) { node_ = node; }
	void set_phi(int phi) { phi_ = phi; }
	void set_theta(int theta) { theta_ = theta; }
	void set_aspect(float aspect) { aspect_ = aspect; }

	// Measures the node and builds the views; false, with nothing changed, for no node or a node
	// too small to see (hierarchy bound radius below 1e-6).
	bool start();
	void update();

	State get_state() const { return state_; }
	const Orvanta::Ptr<Orvanta::Node> &get_node() const { return node_; }
	int get_phi() const { return phi_; }
	int get_theta() const { return theta_; }
	float get_aspect() const { return aspect_; }
	const Orvanta::Math::dvec3 &get_bound_center() const { return bound_center_; }
	float get_camera_distance() const { return camera_distance_; }
	float get_radius() const { return radius_; }
	const Orvanta::Vector<CameraView> &get_views() const { return views_; }
	// Identity until the fit is done.
	const Orvanta::Math::mat4 &get_projection() const { return projection_; }
	float get_initial_half_width() const { return initial_half_width_; }
	float get_final_half_width() const { return final_half_width_; }
	const Fit &get_fit() const { return fit_; }

	// phi x theta cameras around the centre at the distance, row by row: row r looks down by
	// r x 90 / theta degrees, column c stands at azimuth pi - c x 2 pi / phi about the rotation's Z
	// axis (column 0 on its +Y side). Each view is a modelview looking at the centre along -Z.
	// None when phi or theta is below 1 or the grid has more than MAX_VIEWS views.
	static Orvanta::Vector<CameraView> build_views(const Orvanta::Math::dvec3 &center,
		const Orvanta::Math::dmat4 &rotation, float distance, int phi, int theta);
	// Empty rows at the top and bottom and empty columns at the left and right, each counted only
	// up to the picture's middle; the smaller of the vertical and of the horizontal pair, whichever
	// is tighter once the columns are weighed by the aspect.
	static Extent find_silhouette_extent(const Orvanta::Image &image, float aspect);
	// The half-width that keeps one empty row or column on the tighter side; half_width itself with
	// the margin when the border is already that thin or the silhouette touches it.
	static Fit measure_fit(float half_width, const Orvanta::Image &image, float aspect);

private:
	bool init();
	void render_silhouettes(float half_width, State next);
	// Renders (or goes on rendering) with the node enabled, as it was afterwards.
	void with_node_shown(const std::function<void()> &render);
	void on_image(const Orvanta::Ptr<Orvanta::Image> &image, State next);
	// An empty picture cannot be fitted: the first half-width stays and the fit counts as failed.
	bool give_up_when_empty();

	std::unique_ptr<SilhouetteSource> source_;
	Orvanta::Ptr<Orvanta::Node> node_;
	int phi_ = 0;
	int theta_ = 0;
	float aspect_ = 1.0f;
	Orvanta::Math::dvec3 bound_center_;
	float camera_distance_ = 0.0f;
	Orvanta::Vector<CameraView> views_;
	Orvanta::Math::mat4 projection_;
	float final_half_width_ = 0.0f;
	float radius_ = 0.0f;
	State state_ = STATE_NONE;
	float initial_half_width_ = 0.0f;
	Fit fit_;
	float ratio_ = 0.0f;
	Orvanta::Ptr<Orvanta::Image> image_;
	// Lets a late image callback find out that the setup is gone.
	std::shared_ptr<char> alive_;
};

} // namespace Impostors

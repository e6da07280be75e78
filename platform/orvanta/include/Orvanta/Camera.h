#pragma once

#include <Orvanta/Math.h>
#include <Orvanta/Ptr.h>
#include <Orvanta/String.h>

namespace Orvanta
{

// A view into the world, which is Z-up. Yaw turns about +Z (0 looks along +X, 90 along +Y); pitch
// raises the view (90 straight up). Angles in degrees; the vertical field of view as well.
class Camera
{
public:
	Math::dvec3 position;
	double yaw = 0.0;
	double pitch = 0.0;
	double fov = 60.0;
	double znear = 0.05;
	double zfar = 10000.0;

	// Unit vectors of the view: forward, to the right of the screen, up on the screen.
	Math::dvec3 getForward() const;
	Math::dvec3 getRight() const;
	Math::dvec3 getUp() const;

	// World point to view space: x right, y up, z the distance in front of the camera.
	Math::dvec3 toView(const Math::dvec3 &world) const;
	// World point to pixel coordinates of a width x height picture (y down). False when the point is
	// not in front of the camera.
	bool project(const Math::dvec3 &world, int width, int height, double &x, double &y) const;
	// The ray from the camera through pixel coordinates (x, y): origin and unit direction.
	void getRay(double x, double y, int width, int height, Math::dvec3 &origin, Math::dvec3 &direction) const;

	// Looks from the position at a target point.
	void lookAt(const Math::dvec3 &target);
	// Moves to see the whole box, from the south-west and above (the editor's usual view of a new
	// world), at the current field of view.
	void frameBox(const Math::dvec3 &min, const Math::dvec3 &max);
	// Moves along the view: forward, right and up amounts in world units.
	void move(double forward, double right, double up);
	// Turns by the given degrees; the pitch stays within -89..89.
	void turn(double yaw_degrees, double pitch_degrees);

	// A camera of its own matrices, for the Viewport: the modelview (world to view; the view looks
	// along its -Z axis with +Y up) and the projection (view to clip space, -1..1 on each axis,
	// perspective or orthographic). Until set, the Viewport makes them from the position, yaw,
	// pitch, fov and distances above. Renderer::render draws from those fields only.
	static Ptr<Camera> create();
	void setModelview(const Math::dmat4 &modelview);
	void setProjection(const Math::mat4 &projection);
	bool hasModelview() const { return has_modelview_; }
	bool hasProjection() const { return has_projection_; }
	// The set matrices, or those made from the fields; the inverse modelview is the camera's world
	// transform.
	Math::dmat4 getModelview() const;
	Math::dmat4 getIModelview() const;
	// The projection for a width x height picture (the aspect matters only to one made from fov).
	Math::mat4 getProjection(int width = 1, int height = 1) const;

	// "x y z yaw pitch fov", numbers as text; parse gives false and leaves the camera unchanged for
	// anything else (wrong count, not numbers, not finite, fov outside 1..179).
	String toText() const;
	bool fromText(const char *text);

private:
	Math::dmat4 modelview_;
	Math::mat4 projection_;
	bool has_modelview_ = false;
	bool has_projection_ = false;
};

} // namespace Orvanta

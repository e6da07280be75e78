#include <Orvanta/Player.h>

#include <algorithm>
#include <cmath>

namespace Orvanta
{

namespace
{

const double DEG = 3.14159265358979323846 / 180.0;

} // namespace

Player::Player() : Node(PLAYER) {}

Ptr<Player> Player::create()
{
	return std::make_shared<Player>();
}

Ptr<Node> Player::clone() const
{
	auto copy = std::make_shared<Player>();
	copyBaseTo(*copy);
	copy->fov_ = fov_;
	copy->znear_ = znear_;
	copy->zfar_ = zfar_;
	return copy;
}

Ptr<Camera> Player::getCamera() const
{
	Ptr<Camera> camera = Camera::create();
	const Math::dmat4 world = getWorldTransform();
	camera->position = world.getTranslate();
	camera->fov = fov_;
	camera->znear = znear_;
	camera->zfar = zfar_;
	const Math::dvec3 forward = Math::normalize(Math::getColumn(world, 2) * -1.0);
	const double flat = std::sqrt(forward.x * forward.x + forward.y * forward.y);
	// A transform that flattens the view axis leaves no direction: the camera keeps its default view.
	if (flat == 0.0 && forward.z == 0.0)
		return camera;
	if (flat > 0.0)
		camera->yaw = std::atan2(forward.y, forward.x) / DEG;
	camera->pitch = std::max(-89.0, std::min(89.0, std::atan2(forward.z, flat) / DEG));
	return camera;
}

void Player::setCamera(const Camera &camera)
{
	setWorldTransform(camera.getIModelview());
	fov_ = camera.fov;
	znear_ = camera.znear;
	zfar_ = camera.zfar;
}

} // namespace Orvanta

#pragma once

#include <Orvanta/Camera.h>
#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>

namespace Orvanta
{

// A node that is a point of view: its world transform places the camera (it looks along the node's
// -Z axis with +Y up, as a camera's inverse modelview does), and it keeps the lens of its own. Made in
// code (Player::create, Node::create(PLAYER)); world files have no type text for it.
class Player : public Node
{
public:
	Player();
	static Ptr<Player> create();
	Ptr<Node> clone() const override;

	// A new camera at the node's world position, turned as the node is, with the player's lens. A
	// camera of its own each call, so a render may keep it while the player moves on.
	Ptr<Camera> getCamera() const;
	// Moves the node to the camera's place (its world transform becomes the camera's inverse
	// modelview) and takes the camera's field of view and clipping distances.
	void setCamera(const Camera &camera);

	double getFov() const { return fov_; }
	double getZNear() const { return znear_; }
	double getZFar() const { return zfar_; }

private:
	double fov_ = 60.0;
	double znear_ = 0.05;
	double zfar_ = 10000.0;
};

} // namespace Orvanta

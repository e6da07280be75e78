#include <Orvanta/LightWorld.h>

namespace Orvanta
{

namespace
{

constexpr int MAX_CASCADES = 4;

} // namespace

Ptr<LightWorld> LightWorld::create(const Math::vec4 &color)
{
	auto light = std::make_shared<LightWorld>();
	light->setColor(color);
	return light;
}

LightWorld::LightWorld() : Node(LIGHT_WORLD) {}

void LightWorld::setShadowCascadeBorder(int cascade, float border)
{
	if (cascade >= 0 && cascade < MAX_CASCADES)
		cascade_borders_[cascade] = border;
}

float LightWorld::getShadowCascadeBorder(int cascade) const
{
	return cascade >= 0 && cascade < MAX_CASCADES ? cascade_borders_[cascade] : 0.0f;
}

Math::dvec3 LightWorld::getDirection() const
{
	const Math::dvec3 direction = Math::normalize(Math::getColumn(getWorldTransform(), 2) * -1.0);
	// A transform that flattens the Z axis leaves no direction: the light then shines straight down.
	return Math::dot(direction, direction) > 0.0 ? direction : Math::dvec3(0.0, 0.0, -1.0);
}

Ptr<Node> LightWorld::clone() const
{
	auto copy = std::make_shared<LightWorld>();
	copyBaseTo(*copy);
	copy->color_ = color_;
	copy->scattering_ = scattering_;
	copy->num_cascades_ = num_cascades_;
	for (int i = 0; i < MAX_CASCADES; ++i)
		copy->cascade_borders_[i] = cascade_borders_[i];
	copy->mode_ = mode_;
	copy->shadow_resolution_ = shadow_resolution_;
	return copy;
}

} // namespace Orvanta

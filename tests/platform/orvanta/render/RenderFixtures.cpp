#include "RenderFixtures.h"

Orvanta::Ptr<const Orvanta::Mesh> makeCube()
{
	const Orvanta::Vector<float> positions = {
		-0.5f, -0.5f, -0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, -0.5f,
		-0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f};
	const Orvanta::Vector<int> indices = {
		0, 2, 1, 0, 3, 2, // bottom
		4, 5, 6, 4, 6, 7, // top
		0, 1, 5, 0, 5, 4, // -y
		3, 7, 6, 3, 6, 2, // +y
		0, 4, 7, 0, 7, 3, // -x
		1, 2, 6, 1, 6, 5}; // +x
	auto mesh = std::make_shared<Orvanta::Mesh>();
	mesh->create(positions, indices, {});
	return mesh;
}

Orvanta::RenderItem cubeItem(int id, uint32_t color, const Orvanta::Math::dvec3 &at, double scale)
{
	Orvanta::RenderItem item;
	item.mesh = makeCube();
	item.transform = Orvanta::Math::dmat4::translation(at);
	item.transform(0, 0) = item.transform(1, 1) = item.transform(2, 2) = scale;
	item.colors.append(color);
	item.id = id;
	return item;
}

Orvanta::Camera cameraAt(const Orvanta::Math::dvec3 &position, double fov)
{
	Orvanta::Camera camera;
	camera.position = position;
	camera.fov = fov;
	camera.lookAt(Orvanta::Math::dvec3());
	return camera;
}

#include "GBufferFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace gbuffer_fixtures
{

using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;
using Orvanta::Math::mat4;

mat4 ortho(float w, float near_distance, float far_distance)
{
	mat4 p;
	p(0, 0) = 1.0f / w;
	p(1, 1) = 1.0f / w;
	p(2, 2) = -2.0f / (far_distance - near_distance);
	p(2, 3) = -(far_distance + near_distance) / (far_distance - near_distance);
	return p;
}

mat4 perspective(double fov_degrees, double near_distance, double far_distance)
{
	const double f = 1.0 / std::tan(0.5 * fov_degrees * PI / 180.0);
	mat4 p;
	p(0, 0) = static_cast<float>(f);
	p(1, 1) = static_cast<float>(f);
	p(2, 2) = static_cast<float>((far_distance + near_distance) / (near_distance - far_distance));
	p(2, 3) = static_cast<float>(2.0 * far_distance * near_distance / (near_distance - far_distance));
	p(3, 2) = -1.0f;
	p(3, 3) = 0.0f;
	return p;
}

dmat4 frontView(double distance)
{
	return Orvanta::Math::inverse(dmat4::translation(dvec3(0, -distance, 0)) * Orvanta::Math::rotateX(PI / 2));
}

Orvanta::Ptr<const Orvanta::Mesh> makeQuad()
{
	auto mesh = std::make_shared<Orvanta::Mesh>();
	const std::string json = R"({"vertices": [-0.5, 0, 0.5, 0.5, 0, 0.5, 0.5, 0, -0.5, -0.5, 0, -0.5],
		"uvs": [0, 0, 1, 0, 1, 1, 0, 1], "indices": [0, 1, 2, 0, 2, 3]})";
	Orvanta::String error;
	EXPECT_TRUE(mesh->parse(json, "quad.mesh", &error)) << error.get();
	return mesh;
}

Orvanta::Ptr<const Orvanta::Mesh> makeFold(double depth)
{
	const float d = static_cast<float>(depth);
	const Orvanta::Vector<float> positions = {-1, d, -1, 0, 0, -1, 0, 0, 1, -1, d, 1, 1, d, -1, 1, d, 1};
	const Orvanta::Vector<int> indices = {0, 1, 2, 0, 2, 3, 1, 4, 5, 1, 5, 2};
	auto mesh = std::make_shared<Orvanta::Mesh>();
	mesh->create(positions, indices, {});
	return mesh;
}

QByteArray textureFile(int width, int height, const QByteArray &rgba)
{
	QByteArray bytes("OTEX");
	for (uint32_t value : {1u, uint32_t(width), uint32_t(height), 25u, 0u, 0u, 0u})
		for (int i = 0; i < 4; ++i)
			bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
	return bytes + rgba;
}

Extent covered(const Orvanta::GBuffer &g)
{
	Extent e;
	for (int y = 0; y < g.height; ++y)
		for (int x = 0; x < g.width; ++x)
			if (g.coverage[g.index(x, y)])
			{
				++e.count;
				e.min_x = std::min(e.min_x, x);
				e.max_x = std::max(e.max_x, x);
				e.min_y = std::min(e.min_y, y);
				e.max_y = std::max(e.max_y, y);
			}
	return e;
}

} // namespace gbuffer_fixtures

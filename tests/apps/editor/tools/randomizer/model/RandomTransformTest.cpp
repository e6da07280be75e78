#include "tools/randomizer/model/RandomTransform.h"

#include <Orvanta/Game.h>
#include <Orvanta/Node.h>

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <utility>
#include <vector>

using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;
using randomizer::TransformRanges;

namespace
{

// Hands out fixed values and records the ranges asked for.
struct FixedDraws
{
	std::deque<double> values;
	std::vector<std::pair<double, double>> asked;

	randomizer::RandomDraw draw()
	{
		return [this](double from, double to) {
			asked.emplace_back(from, to);
			const double value = values.front();
			values.pop_front();
			return value;
		};
	}
};

const double DEGREE = static_cast<double>(3.14159265358979323846f / 180.0f);

void expectNear(const dmat4 &actual, const dmat4 &expected)
{
	for (int i = 0; i < 16; ++i)
		EXPECT_NEAR(actual.m[i], expected.m[i], 1e-9) << "element " << i;
}

TransformRanges ranges()
{
	TransformRanges r;
	r.offset_from = dvec3(-1, -2, -3);
	r.offset_to = dvec3(1, 2, 3);
	r.rotation_from = dvec3(0, 10, 20);
	r.rotation_to = dvec3(90, 180, 270);
	r.scale_from = dvec3(0.5, 0.25, 0.125);
	r.scale_to = dvec3(2, 4, 8);
	return r;
}

TEST(RandomTransform, OffsetRotationsAboutTheOwnAxesAndScaledColumnsFromNineDraws)
{
	struct Case
	{
		const char *name;
		bool uniform;
		dvec3 scale; // expected per column
	};
	const Case cases[] = {
		{"each axis its own scale", false, dvec3(2, 3, 4)},
		{"uniform scale takes x, y and z still drawn", true, dvec3(2, 2, 2)},
	};
	// The node stands at (10, 20, 30), turned a quarter about Z.
	const Orvanta::Math::quat turned(0.0f, 0.0f, static_cast<float>(std::sqrt(0.5)), static_cast<float>(std::sqrt(0.5)));
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		TransformRanges r = ranges();
		r.uniform_scale = c.uniform;
		FixedDraws draws;
		draws.values = {0.5, -1.5, 2.5, 30, 45, 60, 2, 3, 4};
		const dmat4 result = randomizer::randomTransform(r, dvec3(10, 20, 30), turned, draws.draw());

		ASSERT_EQ(draws.asked.size(), 9u);
		const std::vector<std::pair<double, double>> asked = {{-1, 1}, {-2, 2}, {-3, 3}, {0, 90}, {10, 180},
			{20, 270}, {0.5, 2}, {0.25, 4}, {0.125, 8}};
		EXPECT_EQ(draws.asked, asked);

		dmat4 expected = Orvanta::Math::matrixOf(turned) * Orvanta::Math::rotateX(30 * DEGREE)
			* Orvanta::Math::rotateY(45 * DEGREE) * Orvanta::Math::rotateZ(60 * DEGREE);
		for (int column = 0; column < 3; ++column)
			for (int row = 0; row < 3; ++row)
				expected(row, column) *= c.scale[column];
		expected(0, 3) = 10.5;
		expected(1, 3) = 18.5;
		expected(2, 3) = 32.5;
		expectNear(result, expected);
	}
}

TEST(RandomTransform, RotationsTurnTheNodeAboutItsOwnAxesInOrder)
{
	// About its own X first: a node turned a quarter about Z, then turned a quarter about its own X,
	// has its Y axis along world Z.
	TransformRanges r;
	r.rotation_from = r.rotation_to = dvec3(90, 0, 0);
	const Orvanta::Math::quat turned(0.0f, 0.0f, static_cast<float>(std::sqrt(0.5)), static_cast<float>(std::sqrt(0.5)));
	const dmat4 result = randomizer::randomTransform(r, dvec3(), turned, [](double from, double) { return from; });
	const dvec3 y_axis = Orvanta::Math::getColumn(result, 1);
	EXPECT_NEAR(y_axis.x, 0.0, 1e-6);
	EXPECT_NEAR(y_axis.y, 0.0, 1e-6);
	EXPECT_NEAR(y_axis.z, 1.0, 1e-6);
}

TEST(RandomTransform, TheEnginesDrawsStayInTheRangesAroundTheNode)
{
	Orvanta::Game::setRandomSeed(3);
	const auto node = Orvanta::Node::create(Orvanta::Node::NODE_DUMMY);
	node->setTransform(dmat4::translation(dvec3(100, 0, 0)));
	TransformRanges r;
	r.offset_from = dvec3(-1, -1, -1);
	r.offset_to = dvec3(1, 1, 1);
	r.scale_from = dvec3(0.5, 0.5, 0.5);
	r.scale_to = dvec3(2.0, 2.0, 2.0);
	r.uniform_scale = true;
	for (int i = 0; i < 200; ++i)
	{
		const dmat4 result = randomizer::randomTransform(r, *node);
		const dvec3 position = result.getTranslate();
		ASSERT_GE(position.x, 99.0);
		ASSERT_LT(position.x, 101.0);
		ASSERT_GE(position.y, -1.0);
		ASSERT_LT(position.y, 1.0);
		const dvec3 scale = Orvanta::Math::getScale(result);
		ASSERT_GE(scale.x, 0.5 - 1e-9);
		ASSERT_LT(scale.x, 2.0 + 1e-9);
		ASSERT_NEAR(scale.y, scale.x, 1e-9);
		ASSERT_NEAR(scale.z, scale.x, 1e-9);
	}
}

} // namespace

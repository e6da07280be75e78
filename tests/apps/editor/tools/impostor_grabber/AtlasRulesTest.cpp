#include "tools/impostor_grabber/model/AtlasLayout.h"
#include "tools/impostor_grabber/model/CreateRule.h"
#include "tools/impostor_grabber/model/ImpostorMaterialSetup.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

namespace
{

using Impostors::AtlasLayout;

TEST(AtlasLayout, FitsTheGridIntoTheResolution)
{
	struct Case
	{
		int resolution, phi, theta;
		float aspect;
		int width, height, cell_width, cell_height;
	};
	const Case cases[] = {
		{4096, 8, 4, 1.0f, 4096, 2048, 512, 512},
		{4096, 8, 1, 1.0f, 4096, 512, 512, 512},
		// The aspect scales the atlas's height over its width: 4 stretches the cells upwards, 0.25 flattens them.
		{4096, 8, 4, 4.0f, 2048, 4096, 256, 1024},
		{4096, 8, 4, 0.25f, 4096, 512, 512, 128},
		{4096, 4, 4, 1.0f, 4096, 4096, 1024, 1024},
		// Too many columns for the pixels: cells of no width.
		{32, 64, 1, 1.0f, 32, 0, 0, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << c.resolution << " " << c.phi << "x" << c.theta << " aspect " << c.aspect);
		const AtlasLayout layout = AtlasLayout::make(c.resolution, c.phi, c.theta, c.aspect);
		EXPECT_EQ(layout.width, c.width);
		EXPECT_EQ(layout.height, c.height);
		EXPECT_EQ(layout.cell_width, c.cell_width);
		EXPECT_EQ(layout.cell_height, c.cell_height);
	}
	EXPECT_EQ(AtlasLayout::make(4096, 0, 4, 1.0f).cell_width, 0);
}

TEST(CreateRule, CreateRunsOnlyForOneSizedNodeWithATextureAndPossibleSizes)
{
	Impostors::CreateInputs ready;
	ready.selected_nodes = 1;
	ready.radius = 1.0;
	ready.any_texture = true;
	ready.resolution = 4096;
	ready.supersampling = 4;
	ready.phi = 8;
	ready.theta = 4;
	ready.aspect = 1.0f;
	ready.postfixes = QStringList{QStringLiteral("_alb"), QStringLiteral(" _n ")};
	EXPECT_TRUE(Impostors::create_blocker(ready).isEmpty());

	struct Case
	{
		const char *name;
		void (*change)(Impostors::CreateInputs &);
	};
	const Case blocked[] = {
		{"nothing selected", [](Impostors::CreateInputs &in) { in.selected_nodes = 0; }},
		{"two nodes selected", [](Impostors::CreateInputs &in) { in.selected_nodes = 2; }},
		{"a node of no size", [](Impostors::CreateInputs &in) { in.radius = 0.0; }},
		{"a node of radius 1e-6", [](Impostors::CreateInputs &in) { in.radius = 1e-6; }},
		{"no texture ticked", [](Impostors::CreateInputs &in) { in.any_texture = false; }},
		{"cells under a pixel", [](Impostors::CreateInputs &in) { in.resolution = 32; in.phi = 64; }},
		{"supersampled cells past 16384",
			[](Impostors::CreateInputs &in) { in.resolution = 16384; in.phi = 4; in.theta = 4; in.supersampling = 8; }},
		{"a postfix with a slash", [](Impostors::CreateInputs &in) { in.postfixes << QStringLiteral("_a/b"); }},
		{"a postfix with a backslash", [](Impostors::CreateInputs &in) { in.postfixes << QStringLiteral("\\x"); }},
		{"a postfix climbing out", [](Impostors::CreateInputs &in) { in.postfixes << QStringLiteral(".."); }},
	};
	for (const Case &c : blocked)
	{
		SCOPED_TRACE(c.name);
		Impostors::CreateInputs inputs = ready;
		c.change(inputs);
		EXPECT_FALSE(Impostors::create_blocker(inputs).isEmpty());
	}
	// The largest possible view still fits: 16384 / 4 columns x 4 samples.
	Impostors::CreateInputs largest = ready;
	largest.resolution = 16384;
	largest.phi = 4;
	largest.theta = 4;
	largest.supersampling = 4;
	EXPECT_TRUE(Impostors::create_blocker(largest).isEmpty());
}

TEST(PivotOffset, WrittenWithTwoDecimalsAndADotInAnyLocale)
{
	const QLocale previous;
	QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
	EXPECT_EQ(Impostors::pivot_offset_expression(Orvanta::Math::dvec3(0.0, 1.25, -0.5)),
		QStringLiteral("vec3(0.00,1.25,-0.50)"));
	EXPECT_EQ(Impostors::pivot_offset_expression(Orvanta::Math::dvec3(-0.001, 1234.567, 2.0)),
		QStringLiteral("vec3(0.00,1234.57,2.00)"));
	QLocale::setDefault(previous);
}

TEST(PivotOffset, MeasuredAlongTheNodesOwnAxesWithoutItsScale)
{
	using namespace Orvanta::Math;
	// Turned a quarter about Z, scaled by 3, standing at (10, 0, 0): world +Y is the node's +X.
	dmat4 transform = rotateZ(std::acos(-1.0) / 2.0);
	for (int row = 0; row < 3; ++row)
		for (int column = 0; column < 3; ++column)
			transform(row, column) *= 3.0;
	transform.m[12] = 10.0;
	const dvec3 offset = Impostors::pivot_offset_of(transform, dvec3(10.0, 2.0, 1.0));
	EXPECT_NEAR(offset.x, 2.0, 1e-9);
	EXPECT_NEAR(offset.y, 0.0, 1e-9);
	EXPECT_NEAR(offset.z, 1.0, 1e-9);
}

} // namespace

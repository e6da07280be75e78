#include <Orvanta/Math.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Orvanta::Math::dmat4;
using Orvanta::Math::dvec3;

TEST(Math, MatricesStartAsTheIdentityAndComposeTransforms)
{
	const dmat4 identity;
	EXPECT_TRUE(identity.isIdentity());
	EXPECT_EQ(identity, dmat4::identity());

	const dmat4 move = dmat4::translation(dvec3(1, 2, 3));
	EXPECT_FALSE(move.isIdentity());
	EXPECT_EQ(move(0, 3), 1.0); // the translation is the last column
	EXPECT_EQ(move.m[12], 1.0);
	EXPECT_EQ(move * dvec3(10, 20, 30), dvec3(11, 22, 33));
	EXPECT_EQ((move * move).getTranslate(), dvec3(2, 4, 6));
	EXPECT_EQ(move * identity, move);
	EXPECT_NE(move, identity);

	dmat4 scale;
	scale(0, 0) = 2;
	// Scale after move, and move after scale, differ in their translation.
	EXPECT_EQ((scale * move).getTranslate(), dvec3(2, 2, 3));
	EXPECT_EQ((move * scale).getTranslate(), dvec3(1, 2, 3));
}

TEST(Math, VectorsCompareExactly)
{
	dvec3 v(1, 2, 3);
	v[2] = 4;
	EXPECT_EQ(v, dvec3(1, 2, 4));
	EXPECT_NE(v, dvec3(1, 2, 4.0000001));
	EXPECT_EQ(v + dvec3(1, 1, 1) - dvec3(2, 3, 5), dvec3());
	EXPECT_EQ(v * 2.0, dvec3(2, 4, 8));
}

namespace
{

const double PI = 3.14159265358979323846;

void expectNear(const dvec3 &actual, const dvec3 &expected, double tolerance = 1e-9)
{
	EXPECT_NEAR(actual.x, expected.x, tolerance);
	EXPECT_NEAR(actual.y, expected.y, tolerance);
	EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST(Math, RotationsAreRightHanded)
{
	struct Case
	{
		dmat4 rotation;
		dvec3 point;
		dvec3 expected;
	};
	const Case cases[] = {
		{Orvanta::Math::rotateZ(PI / 2), dvec3(1, 0, 0), dvec3(0, 1, 0)},
		{Orvanta::Math::rotateZ(PI / 2), dvec3(0, 1, 0), dvec3(-1, 0, 0)},
		{Orvanta::Math::rotateZ(PI), dvec3(1, 2, 3), dvec3(-1, -2, 3)},
		{Orvanta::Math::rotateX(PI / 2), dvec3(0, 1, 0), dvec3(0, 0, 1)},
		{Orvanta::Math::rotateX(PI / 2), dvec3(0, 0, 1), dvec3(0, -1, 0)},
		{Orvanta::Math::rotateX(-PI / 4), dvec3(1, 0, 1), dvec3(1, std::sqrt(0.5), std::sqrt(0.5))},
		{Orvanta::Math::rotateY(PI / 2), dvec3(0, 0, 1), dvec3(1, 0, 0)},
		{Orvanta::Math::rotateY(PI / 2), dvec3(1, 0, 0), dvec3(0, 0, -1)},
		{Orvanta::Math::rotateY(PI), dvec3(1, 2, 3), dvec3(-1, 2, -3)},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(testing::Message() << "point " << c.point.x << " " << c.point.y << " " << c.point.z);
		expectNear(c.rotation * c.point, c.expected);
	}
}

TEST(Math, InverseUndoesAnAffineTransform)
{
	dmat4 scale;
	scale(0, 0) = 2.0;
	scale(1, 1) = 0.5;
	scale(2, 2) = 4.0;
	const dmat4 transform = dmat4::translation(dvec3(3, -2, 7)) * Orvanta::Math::rotateZ(0.7) *
		Orvanta::Math::rotateX(-1.1) * scale;
	const dmat4 inverse = Orvanta::Math::inverse(transform);
	for (const dvec3 &p : {dvec3(), dvec3(1, 2, 3), dvec3(-5, 0.25, 9)})
	{
		expectNear(inverse * (transform * p), p);
		expectNear(transform * (inverse * p), p);
	}
	const dmat4 product = transform * inverse;
	for (int i = 0; i < 16; ++i)
		EXPECT_NEAR(product.m[i], dmat4().m[i], 1e-12) << i;

	// Nothing to invert: the identity rather than numbers that are no numbers.
	dmat4 flat;
	flat(2, 2) = 0.0;
	EXPECT_TRUE(Orvanta::Math::inverse(flat).isIdentity());
}

TEST(Math, ProjectDividesByW)
{
	// A perspective that puts w = -z: a point twice as far lands half as far from the centre.
	Orvanta::Math::mat4 perspective;
	perspective(2, 2) = -1.0f;
	perspective(2, 3) = -2.0f;
	perspective(3, 2) = -1.0f;
	perspective(3, 3) = 0.0f;
	expectNear(Orvanta::Math::project(perspective, dvec3(1, -1, -2)), dvec3(0.5, -0.5, 0.0));
	expectNear(Orvanta::Math::project(perspective, dvec3(1, -1, -4)), dvec3(0.25, -0.25, 0.5));

	// An orthographic one keeps w at 1: a plain scale and offset.
	Orvanta::Math::mat4 ortho;
	ortho(0, 0) = 0.5f;
	ortho(1, 1) = 0.25f;
	ortho(2, 3) = 1.0f;
	expectNear(Orvanta::Math::project(ortho, dvec3(2, 4, 3)), dvec3(1, 1, 4));
}

TEST(Math, ABoundBoxGrowsFromNothingAndIgnoresWhatIsNoNumber)
{
	Orvanta::Math::WorldBoundBox box;
	EXPECT_FALSE(box.isValid());
	box.expand(dvec3(1, 2, 3));
	EXPECT_TRUE(box.isValid());
	EXPECT_EQ(box.min, dvec3(1, 2, 3));
	EXPECT_EQ(box.max, dvec3(1, 2, 3));
	box.expand(dvec3(-1, 5, 3));
	box.expand(dvec3(std::nan(""), 100, 100));
	box.expand(dvec3(0, std::numeric_limits<double>::infinity(), 0));
	EXPECT_EQ(box.min, dvec3(-1, 2, 3));
	EXPECT_EQ(box.max, dvec3(1, 5, 3));

	Orvanta::Math::WorldBoundBox other;
	box.expand(other); // an invalid box adds nothing
	EXPECT_EQ(box.max, dvec3(1, 5, 3));
	other.expand(dvec3(0, 0, 10));
	box.expand(other);
	EXPECT_EQ(box.min, dvec3(-1, 0, 3));
	EXPECT_EQ(box.max, dvec3(1, 5, 10));
}

TEST(Math, ARotationGoesToAQuaternionAndBack)
{
	const struct
	{
		const char *name;
		dmat4 rotation;
	} cases[] = {
		{"none", dmat4()},
		{"a little about Z", Orvanta::Math::rotateZ(0.3)},
		// Half turns leave no trace to divide by: each takes another branch of the conversion.
		{"half about X", Orvanta::Math::rotateX(PI)},
		{"half about Y", Orvanta::Math::rotateZ(PI / 2) * Orvanta::Math::rotateX(PI) * Orvanta::Math::rotateZ(-PI / 2)},
		{"half about Z", Orvanta::Math::rotateZ(PI)},
		{"mixed", Orvanta::Math::rotateZ(-2.5) * Orvanta::Math::rotateX(1.9)},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.name);
		const Orvanta::Math::quat q = Orvanta::Math::quatOf(c.rotation);
		EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-6f);
		EXPECT_GE(q.w, 0.0f);
		const dmat4 back = Orvanta::Math::matrixOf(q);
		for (int i = 0; i < 16; ++i)
			EXPECT_NEAR(back.m[i], c.rotation.m[i], 1e-6) << i;
	}
	// A quarter about Z: the axis times sin 45 degrees, and cos 45 degrees.
	const Orvanta::Math::quat quarter = Orvanta::Math::quatOf(Orvanta::Math::rotateZ(PI / 2));
	EXPECT_NEAR(quarter.z, std::sqrt(0.5), 1e-6);
	EXPECT_NEAR(quarter.w, std::sqrt(0.5), 1e-6);
	EXPECT_EQ(quarter.x, 0.0f);
	// The scale and translation of a transform are no part of its rotation.
	dmat4 scaled = dmat4::translation(dvec3(4, 5, 6)) * Orvanta::Math::rotateZ(PI / 2);
	for (int row = 0; row < 3; ++row)
		scaled(row, 1) *= 3.0;
	const Orvanta::Math::quat same = Orvanta::Math::quatOf(scaled);
	EXPECT_NEAR(same.z, quarter.z, 1e-6f);
	EXPECT_NEAR(same.w, quarter.w, 1e-6f);
}

#include <Orvanta/Math.h>

#include <gtest/gtest.h>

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

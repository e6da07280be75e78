#include <zedaraveri/widgets/treemap/TreemapPartition.h>

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace
{

using widgets::createSquarifyStripAlgo;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

bool takesRoom(double weight)
{
	return std::isfinite(weight) && weight > 0.0;
}

double overlapArea(const QRectF &a, const QRectF &b)
{
	const double w = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
	const double h = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
	return w > 0.0 && h > 0.0 ? w * h : 0.0;
}

double aspect(const QRectF &r)
{
	return std::max(r.width() / r.height(), r.height() / r.width());
}

// Every promise of the partition for one input; pairwise overlap only up to `overlapLimit` weights.
void expectContract(const Orvanta::Vector<double> &weights, const QRectF &rect, const Orvanta::Vector<QRectF> &parts,
	int overlapLimit = 2500)
{
	ASSERT_EQ(parts.size(), weights.size());
	const double area = rect.width() * rect.height();
	const double tolerance = 1e-9 * area;
	const double edge = 1e-9 * std::max(rect.width(), rect.height());
	double largest = 0.0;
	for (double w : weights)
		if (takesRoom(w))
			largest = std::max(largest, w);
	double total = 0.0;
	for (double w : weights)
		if (takesRoom(w))
			total += w / largest;

	double covered = 0.0;
	for (int i = 0; i < weights.size(); ++i)
	{
		const QRectF &r = parts[i];
		if (!takesRoom(weights[i]))
		{
			EXPECT_EQ(r.width(), 0.0) << "weight " << i;
			EXPECT_EQ(r.height(), 0.0) << "weight " << i;
			continue;
		}
		EXPECT_GE(r.width(), 0.0) << i;
		EXPECT_GE(r.height(), 0.0) << i;
		EXPECT_GE(r.left(), rect.left() - edge) << i;
		EXPECT_GE(r.top(), rect.top() - edge) << i;
		EXPECT_LE(r.right(), rect.right() + edge) << i;
		EXPECT_LE(r.bottom(), rect.bottom() + edge) << i;
		EXPECT_NEAR(r.width() * r.height(), weights[i] / largest / total * area, tolerance) << "area of weight " << i;
		covered += r.width() * r.height();
	}
	if (total > 0.0)
	{
		EXPECT_NEAR(covered, area, tolerance * 10);
	}

	if (weights.size() > overlapLimit)
		return;
	for (int i = 0; i < parts.size(); ++i)
		for (int j = i + 1; j < parts.size(); ++j)
			ASSERT_LE(overlapArea(parts[i], parts[j]), tolerance) << "rectangles " << i << " and " << j << " overlap";
}

Orvanta::Vector<double> randomWeights(int count, unsigned seed)
{
	std::mt19937 random(seed);
	std::lognormal_distribution<double> spread(0.0, 2.0);
	Orvanta::Vector<double> weights;
	weights.reserve(count);
	for (int i = 0; i < count; ++i)
		weights.append(spread(random));
	return weights;
}

struct PartitionCase
{
	const char *name;
	Orvanta::Vector<double> weights;
	QRectF rect;
};

class PartitionContract : public testing::TestWithParam<PartitionCase>
{
};

TEST_P(PartitionContract, OneRectanglePerWeightInsideTheRectWithProportionalAreasAndNoOverlap)
{
	const PartitionCase &c = GetParam();
	const auto algo = createSquarifyStripAlgo();
	expectContract(c.weights, c.rect, algo->partition(c.weights, c.rect));
}

INSTANTIATE_TEST_SUITE_P(Cases, PartitionContract,
	testing::Values(PartitionCase{"EqualWeights", {1, 1, 1, 1}, QRectF(0, 0, 1, 1)},
		PartitionCase{"ClassicExample", {6, 6, 4, 3, 2, 2, 1}, QRectF(0, 0, 6, 4)},
		PartitionCase{"UnsortedInput", {1, 10, 3, 7, 3}, QRectF(-5, 2, 40, 9)},
		PartitionCase{"OffsetTallRect", {5, 4, 3, 2, 1, 1, 1, 0.5}, QRectF(100, -300, 2, 700)},
		PartitionCase{"InvalidWeightsTakeNoRoom", {0, 3, -1, NaN, INF, -INF, 1, -0.0}, QRectF(0, 0, 1000, 1000)},
		PartitionCase{"WeightsTooLargeToSum", {1e308, 1e308, 5e307, 1e308}, QRectF(0, 0, 1, 1)},
		PartitionCase{"TinyWeights", {1e-300, 2e-300, 4e-300}, QRectF(0, 0, 1, 1)},
		PartitionCase{"OneHugeManySmall", {1e6, 1, 1, 1, 1, 1, 1, 1, 1, 1}, QRectF(0, 0, 1, 1)},
		PartitionCase{"ManyRandom", randomWeights(2000, 7), QRectF(0, 0, 1000, 1000)},
		PartitionCase{"ManyRandomWideRect", randomWeights(1500, 11), QRectF(0, 0, 1000, 3)}),
	[](const testing::TestParamInfo<PartitionCase> &info) { return std::string(info.param.name); });

TEST(TreemapPartition, OneWeightFillsTheWholeRect)
{
	const QRectF rect(10, 20, 300, 100);
	const auto parts = createSquarifyStripAlgo()->partition({42.0}, rect);
	ASSERT_EQ(parts.size(), 1);
	EXPECT_EQ(parts[0], rect);
}

TEST(TreemapPartition, NoWeightsGiveNoRectangles)
{
	EXPECT_TRUE(createSquarifyStripAlgo()->partition({}, QRectF(0, 0, 1, 1)).empty());
}

TEST(TreemapPartition, NothingToShareOrNoRoomGivesOnlyEmptyRectangles)
{
	struct Case
	{
		const char *name;
		Orvanta::Vector<double> weights;
		QRectF rect;
	};
	const Case cases[] = {
		{"all weights zero", {0, 0, 0}, QRectF(0, 0, 1, 1)},
		{"only invalid weights", {-1, NaN, INF}, QRectF(0, 0, 1, 1)},
		{"zero width", {1, 2, 3}, QRectF(0, 0, 0, 10)},
		{"zero height", {1, 2, 3}, QRectF(0, 0, 10, 0)},
		{"negative width", {1, 2, 3}, QRectF(0, 0, -5, 10)},
		{"null rect", {1, 2, 3}, QRectF()},
		{"NaN size", {1, 2, 3}, QRectF(0, 0, NaN, 10)},
		{"infinite size", {1, 2, 3}, QRectF(0, 0, INF, 10)},
		{"NaN corner", {1, 2, 3}, QRectF(NaN, 0, 10, 10)},
	};
	const auto algo = createSquarifyStripAlgo();
	for (const Case &c : cases)
	{
		const auto parts = algo->partition(c.weights, c.rect);
		ASSERT_EQ(parts.size(), c.weights.size()) << c.name;
		for (const QRectF &r : parts)
		{
			EXPECT_EQ(r.width(), 0.0) << c.name;
			EXPECT_EQ(r.height(), 0.0) << c.name;
			EXPECT_TRUE(std::isfinite(r.x()) && std::isfinite(r.y())) << c.name;
		}
	}
}

TEST(TreemapPartition, EmptyRectanglesSitAtTheCornerOfTheRect)
{
	const QRectF rect(7, 9, 20, 10);
	const auto parts = createSquarifyStripAlgo()->partition({0, 5, NaN}, rect);
	ASSERT_EQ(parts.size(), 3);
	EXPECT_EQ(parts[0], QRectF(7, 9, 0, 0));
	EXPECT_EQ(parts[2], QRectF(7, 9, 0, 0));
	EXPECT_EQ(parts[1], rect);
}

TEST(TreemapPartition, EqualWeightsComeOutNearlySquareInsteadOfAsSlices)
{
	// Slicing 100 equal weights would make rectangles of 100:1.
	Orvanta::Vector<double> weights;
	for (int i = 0; i < 100; ++i)
		weights.append(1.0);
	const auto parts = createSquarifyStripAlgo()->partition(weights, QRectF(0, 0, 1, 1));
	double worst = 0.0;
	for (const QRectF &r : parts)
		worst = std::max(worst, aspect(r));
	EXPECT_LT(worst, 3.0);
}

TEST(TreemapPartition, MixedWeightsStayReasonablySquare)
{
	const Orvanta::Vector<double> weights = randomWeights(5000, 3);
	const QRectF rect(0, 0, 1600, 900);
	const auto parts = createSquarifyStripAlgo()->partition(weights, rect);
	// Weighted by area, as the eye sees the map.
	double sum = 0.0;
	for (const QRectF &r : parts)
		sum += aspect(r) * r.width() * r.height();
	const double meanAspect = sum / (rect.width() * rect.height());
	std::printf("[ aspect   ] area-weighted mean aspect ratio of 5000 weights: %.3f\n", meanAspect);
	EXPECT_LT(meanAspect, 2.5);
}

TEST(TreemapPartition, SameInputGivesTheSameLayoutAndEqualWeightsKeepTheirOrder)
{
	const Orvanta::Vector<double> weights{3, 1, 3, 2, 3};
	const auto algo = createSquarifyStripAlgo();
	const auto first = algo->partition(weights, QRectF(0, 0, 1, 1));
	EXPECT_EQ(first, algo->partition(weights, QRectF(0, 0, 1, 1)));
	// Among equal weights the earlier one is laid first, so it sits at the origin.
	EXPECT_EQ(first[0].topLeft(), QPointF(0, 0));
}

TEST(TreemapPartition, AMillionWeightsArePartitionedQuickly)
{
	const Orvanta::Vector<double> weights = randomWeights(1000000, 5);
	const QRectF rect(0, 0, 1000, 1000);
	QElapsedTimer timer;
	timer.start();
	const auto parts = createSquarifyStripAlgo()->partition(weights, rect);
	const qint64 ms = timer.elapsed();
	std::printf("[ timing   ] partition of 1e6 weights: %lld ms\n", static_cast<long long>(ms));
	ASSERT_EQ(parts.size(), weights.size());
	// Generous for sanitised debug builds; a quadratic pass would take minutes.
	EXPECT_LT(ms, 10000);
	expectContract(weights, rect, parts, 0);
}

} // namespace

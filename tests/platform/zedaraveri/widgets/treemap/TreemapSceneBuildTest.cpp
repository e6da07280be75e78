#include "TreemapTestScene.h"

#include <zedaraveri/widgets/treemap/TreemapPartition.h>

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace
{

// A profiler's refresh over 1e5 surfaces: partition, create and add the rectangles, draw once,
// and clear for the next refresh. Timings are printed; the bounds only catch a blow-up.
TEST(TreemapSceneBuild, AHundredThousandRectanglesAreLaidOutCreatedAndDrawnInReasonableTime)
{
	constexpr int COUNT = 100000;
	std::mt19937 random(1);
	std::lognormal_distribution<double> spread(8.0, 2.0);
	Orvanta::Vector<double> weights;
	weights.reserve(COUNT);
	for (int i = 0; i < COUNT; ++i)
		weights.append(i % 50 == 0 ? 0.0 : spread(random));

	TreemapTestScene map;
	QElapsedTimer timer;
	timer.start();
	const auto parts = widgets::createSquarifyStripAlgo()->partition(weights, QRectF(0, 0, 1, 1));
	const qint64 layoutMs = timer.restart();
	map.build(parts);
	const qint64 createMs = timer.restart();

	QImage image(1600, 900, QImage::Format_ARGB32_Premultiplied);
	{
		QPainter painter(&image);
		map.scene.render(&painter, QRectF(image.rect()), map.scene.sceneRect(), Qt::IgnoreAspectRatio);
	}
	const qint64 drawMs = timer.restart();
	map.scene.clear();
	const qint64 clearMs = timer.elapsed();
	std::printf("[ timing   ] 1e5 rectangles: layout %lld ms, create %lld ms, draw %lld ms, clear %lld ms\n",
		static_cast<long long>(layoutMs), static_cast<long long>(createMs), static_cast<long long>(drawMs),
		static_cast<long long>(clearMs));

	int made = 0;
	for (int i = 0; i < map.rects.size(); ++i)
	{
		if (map.rects[i])
			++made;
		else
			EXPECT_EQ(weights[i], 0.0) << "only weightless records lack a rectangle";
	}
	EXPECT_EQ(map.rects.size(), COUNT);
	EXPECT_EQ(made, COUNT - COUNT / 50);
	EXPECT_LT(layoutMs + createMs, 20000);
	EXPECT_LT(drawMs, 20000);
}

} // namespace

// The treemap's layout: the groupings (every item in one group, 1,000 keys, a three-level folder
// tree) over the squarified partition, for 100,000 and 1,000,000 items with random weights (one in
// ten 0), and the scene build (layout, rectangles, selection index) of 100,000 items. Writes the
// weights with their keys and folders to <work>/items-<n>.tsv, which treemap_d3.js lays out the same
// way, and prints one line per layout: "layout<TAB>items<TAB>median ms<TAB>mean aspect ratio".
// Usage: treemap_bench <work folder> [runs (5)]

#include "BenchTiming.h"

#include "content_profiler/treemap/TreemapData.h"
#include "content_profiler/treemap/TreemapGroupAlgo.h"

#include <QApplication>
#include <QDir>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

struct BenchItem
{
	double weight = 0.0;
	int key = 0;
	QString path;
};

} // namespace

namespace widgets
{
template <>
struct TreemapItemTraits<BenchItem>
{
	using Key = int;
	using KeyHash = std::hash<int>;
	static int key(const BenchItem &item) { return item.key; }
	static QString text(const BenchItem &item) { return item.path; }
	static Orvanta::OGUID icon(const BenchItem &) { return Orvanta::OGUID(); }
	static QString path(const BenchItem &item) { return item.path; }
};
} // namespace widgets

namespace
{

using BenchData = widgets::TreemapData<BenchItem>;

class GroupByBenchKey : public widgets::GroupByKey<BenchItem, int>
{
public:
	int key(const BenchItem &item) const override { return item.key; }
};

// Sizes spread over several orders of magnitude, as texture bytes or polygon counts are.
Orvanta::Vector<BenchItem> makeItems(int count, unsigned seed)
{
	std::mt19937_64 random(seed);
	std::uniform_real_distribution<double> unit(0.0, 1.0);
	std::uniform_int_distribution<int> key(0, 999);
	std::uniform_int_distribution<int> folder(0, 9);
	Orvanta::Vector<BenchItem> items;
	items.reserve(count);
	for (int i = 0; i < count; ++i)
	{
		BenchItem item;
		item.weight = unit(random) < 0.1 ? 0.0 : std::exp(unit(random) * 12.0);
		item.key = key(random);
		item.path = QStringLiteral("d%1/d%2/d%3/f%4")
						.arg(folder(random))
						.arg(folder(random))
						.arg(folder(random))
						.arg(i);
		items.append(item);
	}
	return items;
}

bool writeItems(const QString &file, const Orvanta::Vector<BenchItem> &items)
{
	QSaveFile out(file);
	if (!out.open(QIODevice::WriteOnly))
		return false;
	std::string text;
	char line[64];
	for (const BenchItem &item : items)
	{
		std::snprintf(line, sizeof(line), "%.17g\t%d\t", item.weight, item.key);
		text += line;
		text += item.path.toStdString();
		text += '\n';
	}
	out.write(text.data(), qint64(text.size()));
	return out.commit();
}

// Over the rectangles with an area, the mean of longer side / shorter side.
double meanAspect(const Orvanta::Vector<QRectF> &rects)
{
	double sum = 0.0;
	int count = 0;
	for (const QRectF &r : rects)
	{
		const double w = std::abs(r.width());
		const double h = std::abs(r.height());
		if (w <= 0.0 || h <= 0.0)
			continue;
		sum += std::max(w / h, h / w);
		++count;
	}
	return count ? sum / count : 0.0;
}

void report(const char *layout, int items, double ms, double aspect)
{
	std::printf("%s\t%d\t%.2f\t%.3f\n", layout, items, ms, aspect);
	std::fflush(stdout);
}

void timeGrouping(const char *layout, BenchData &data, widgets::ITreemapGroupAlgo<BenchItem> &algo, int runs)
{
	std::vector<double> times;
	widgets::TreemapGroupResult result;
	for (int run = 0; run < runs; ++run)
		times.push_back(milliseconds([&] { result = algo.group(data); }));
	report(layout, data.items().size(), median(times), meanAspect(result.rects));
}

} // namespace

int main(int argc, char **argv)
{
	QApplication app(argc, argv);
	if (argc < 2)
	{
		std::fprintf(stderr, "usage: treemap_bench <work folder> [runs (5)]\n");
		return 2;
	}
	const QString work = QString::fromLocal8Bit(argv[1]);
	const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
	if (!QDir().mkpath(work))
	{
		std::fprintf(stderr, "cannot create %s\n", argv[1]);
		return 1;
	}

	for (int count : {100000, 1000000})
	{
		const QString file = QStringLiteral("%1/items-%2.tsv").arg(work).arg(count);
		Orvanta::Vector<BenchItem> items = makeItems(count, 20261213u + unsigned(count));
		if (!writeItems(file, items))
		{
			std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
			return 1;
		}
		BenchData data(nullptr);
		data.set_items(std::move(items));
		data.set_value([](const BenchItem &item) { return item.weight; });

		widgets::GroupByDefault<BenchItem> byDefault;
		GroupByBenchKey byKey;
		widgets::GroupByDir<BenchItem> byDir;
		timeGrouping("default", data, byDefault, runs);
		timeGrouping("key", data, byKey, runs);
		timeGrouping("dir", data, byDir, runs);

		if (count == 100000)
		{
			// The whole rebuild a profiler runs: layout, then the scene's rectangles and the index.
			std::vector<double> times;
			data.set_group_algo(std::make_unique<widgets::GroupByDefault<BenchItem>>());
			for (int run = 0; run < runs; ++run)
				times.push_back(milliseconds([&] { data.rebuild(); }));
			report("scene", count, median(times), meanAspect(data.rects()));
		}
	}
	return 0;
}

#pragma once

// An item type of the tests' own and a partition that records what it is asked.

#include "content_profiler/treemap/TreemapData.h"
#include "content_profiler/treemap/TreemapGroupAlgo.h"

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct TestItem
{
	int id = 0;
	double weight = 0.0;
	QString path;
	QString group;
	Orvanta::OGUID guid;
};

namespace widgets
{
template <>
struct TreemapItemTraits<TestItem>
{
	using Key = int;
	using KeyHash = std::hash<int>;
	static int key(const TestItem &item) { return item.id; }
	static QString text(const TestItem &item) { return QStringLiteral("item %1").arg(item.id); }
	static Orvanta::OGUID icon(const TestItem &item) { return item.guid; }
	static QString path(const TestItem &item) { return item.path; }
};
} // namespace widgets

using TestData = widgets::TreemapData<TestItem>;

class GroupByTestGroup : public widgets::GroupByKey<TestItem, QString>
{
public:
	QString key(const TestItem &item) const override { return item.group; }
};

struct PartitionCall
{
	std::vector<double> weights;
	QRectF rect;
};

// Slices the rectangle left to right in proportion to the weights (a zero weight gets a zero-wide
// slice) and records every call. Answers from `answers` instead, one list a call, while it has any.
class RecordingPartition : public widgets::ITreemapPartitionAlgo
{
public:
	explicit RecordingPartition(std::vector<PartitionCall> *calls) : calls_(calls) {}

	mutable std::vector<Orvanta::Vector<QRectF>> answers;

	Orvanta::Vector<QRectF> partition(const Orvanta::Vector<double> &weights, const QRectF &rect) const override
	{
		calls_->push_back({std::vector<double>(weights.begin(), weights.end()), rect});
		if (!answers.empty())
		{
			Orvanta::Vector<QRectF> answer = answers.front();
			answers.erase(answers.begin());
			return answer;
		}
		double total = 0.0;
		for (double w : weights)
			total += w;
		Orvanta::Vector<QRectF> parts;
		double x = rect.x();
		for (double w : weights)
		{
			const double width = total > 0.0 ? rect.width() * w / total : 0.0;
			parts.append(QRectF(x, rect.y(), width, rect.height()));
			x += width;
		}
		return parts;
	}

private:
	std::vector<PartitionCall> *calls_;
};

// Data over a recording partition; `calls` must outlive it.
inline std::unique_ptr<TestData> makeData(std::vector<PartitionCall> *calls, RecordingPartition **partition = nullptr,
	ThumbnailProvider *thumbnails = nullptr)
{
	auto algo = std::make_unique<RecordingPartition>(calls);
	if (partition)
		*partition = algo.get();
	return std::make_unique<TestData>(thumbnails, std::move(algo));
}

inline Orvanta::Vector<TestItem> itemsOf(const std::vector<TestItem> &items)
{
	Orvanta::Vector<TestItem> result;
	for (const TestItem &item : items)
		result.append(item);
	return result;
}

inline TestItem testItem(int id, double weight, const QString &path = QString(), const QString &group = QString(),
	const Orvanta::OGUID &guid = Orvanta::OGUID())
{
	TestItem item;
	item.id = id;
	item.weight = weight;
	item.path = path;
	item.group = group;
	item.guid = guid;
	return item;
}

inline double weightOf(const TestItem &item)
{
	return item.weight;
}

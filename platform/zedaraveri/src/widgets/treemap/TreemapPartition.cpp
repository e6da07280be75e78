#include <zedaraveri/widgets/treemap/TreemapPartition.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace widgets
{

namespace
{

// The golden ratio as the target aspect of a strip's rectangles: slightly elongated rectangles
// pack with fewer thin slivers than squares at the end of a strip.
constexpr double TARGET_RATIO = 1.618033988749895;

bool isUsableRect(const QRectF &rect)
{
	return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
		&& std::isfinite(rect.height()) && rect.width() > 0.0 && rect.height() > 0.0;
}

class SquarifyStripAlgo : public ITreemapPartitionAlgo
{
public:
	Orvanta::Vector<QRectF> partition(const Orvanta::Vector<double> &weights, const QRectF &rect) const override
	{
		const int count = weights.size();
		Orvanta::Vector<QRectF> result;
		result.resize(count);
		if (count == 0)
			return result;

		// Rectangles that take no room sit at the corner, so every rectangle lies within rect.
		const QRectF empty = std::isfinite(rect.x()) && std::isfinite(rect.y()) ? QRectF(rect.topLeft(), QSizeF(0, 0))
																				 : QRectF();
		for (QRectF &r : result)
			r = empty;
		if (!isUsableRect(rect))
			return result;

		// Dividing by the largest weight first keeps the sum finite however large the weights are.
		double largest = 0.0;
		for (double w : weights)
			if (std::isfinite(w) && w > largest)
				largest = w;
		if (largest <= 0.0)
			return result;

		// (scaled weight, index): one sort, largest first, index order among equals.
		std::vector<std::pair<double, int>> order;
		order.reserve(static_cast<size_t>(count));
		for (int i = 0; i < count; ++i)
		{
			const double w = weights[i];
			if (std::isfinite(w) && w > 0.0)
			{
				const double scaled = w / largest;
				if (scaled > 0.0)
					order.emplace_back(scaled, i);
			}
		}
		std::sort(order.begin(), order.end(), [](const std::pair<double, int> &a, const std::pair<double, int> &b) {
			return a.first > b.first || (a.first == b.first && a.second < b.second);
		});

		// remaining[k]: the sum of the weights from k on, summed from the smallest up so that the
		// share of every strip is taken of an accurate rest rather than a running difference.
		const size_t n = order.size();
		std::vector<double> remaining(n + 1, 0.0);
		for (size_t k = n; k-- > 0;)
			remaining[k] = remaining[k + 1] + order[k].first;

		layOut(order, remaining, rect, result);
		return result;
	}

private:
	static void layOut(const std::vector<std::pair<double, int>> &order, const std::vector<double> &remaining,
		const QRectF &rect, Orvanta::Vector<QRectF> &result)
	{
		const size_t n = order.size();
		double x0 = rect.left();
		double y0 = rect.top();
		const double x1 = rect.right();
		const double y1 = rect.bottom();
		size_t begin = 0;
		while (begin < n)
		{
			const double dx = x1 - x0;
			const double dy = y1 - y0;
			const double value = remaining[begin];
			// The ratios below are those of a strip's rectangles, measured in weights: a strip of
			// weight s holding w has the aspect beta / w or w / beta with beta = s * s * alpha.
			const double alpha = std::max(dy / dx, dx / dy) / (value * TARGET_RATIO);
			double sum = order[begin].first;
			double minValue = sum;
			double maxValue = sum;
			double beta = sum * sum * alpha;
			double bestRatio = std::max(maxValue / beta, beta / minValue);
			size_t end = begin + 1;
			for (; end < n; ++end)
			{
				const double w = order[end].first;
				const double newSum = sum + w;
				const double newMin = std::min(minValue, w);
				const double newMax = std::max(maxValue, w);
				beta = newSum * newSum * alpha;
				const double ratio = std::max(newMax / beta, beta / newMin);
				if (ratio > bestRatio)
					break;
				sum = newSum;
				minValue = newMin;
				maxValue = newMax;
				bestRatio = ratio;
			}

			const bool last = end == n;
			if (dx < dy)
			{
				// The strip spans the width, along the shorter side.
				const double yEnd = last ? y1 : y0 + dy * (sum / value);
				placeStrip(order, begin, end, sum, x0, x1, [&](size_t k, double a, double b) {
					result[order[k].second] = QRectF(QPointF(a, y0), QPointF(b, yEnd));
				});
				y0 = yEnd;
			}
			else
			{
				const double xEnd = last ? x1 : x0 + dx * (sum / value);
				placeStrip(order, begin, end, sum, y0, y1, [&](size_t k, double a, double b) {
					result[order[k].second] = QRectF(QPointF(x0, a), QPointF(xEnd, b));
				});
				x0 = xEnd;
			}
			begin = end;
		}
	}

	// Cuts [from, to] among the strip's weights; the last piece ends exactly at `to` so that
	// rounding never leaves a gap or an overlap at the strip's far end.
	template <class Place>
	static void placeStrip(const std::vector<std::pair<double, int>> &order, size_t begin, size_t end, double sum,
		double from, double to, Place place)
	{
		const double length = to - from;
		double covered = 0.0;
		double start = from;
		for (size_t k = begin; k < end; ++k)
		{
			covered += order[k].first;
			const double stop = k + 1 == end ? to : from + length * (covered / sum);
			place(k, start, stop);
			start = stop;
		}
	}
};

} // namespace

std::unique_ptr<ITreemapPartitionAlgo> createSquarifyStripAlgo()
{
	return std::make_unique<SquarifyStripAlgo>();
}

} // namespace widgets

#pragma once

#include <QVector>

namespace randomizer
{

// Picks a row of the node list by its weight from a draw in [0, 1): the first row whose share of
// the running total lies above the draw.
class WeightedPick
{
public:
	// Weights below 0 count as 0.
	explicit WeightedPick(const QVector<int> &weights);

	// The row's index; -1 without rows. With every weight 0 the first row. A draw that rounding
	// leaves at or above the last share (or a draw of 1) takes the last row of some weight.
	int pick(float draw) const;

	// The running totals as shares of the whole, in row order (empty when the total is 0).
	const QVector<float> &shares() const { return shares_; }

private:
	QVector<float> shares_;
	int rows_ = 0;
	int last_weighted_ = -1;
};

} // namespace randomizer

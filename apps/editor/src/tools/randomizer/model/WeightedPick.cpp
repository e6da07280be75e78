#include "tools/randomizer/model/WeightedPick.h"

namespace randomizer
{

WeightedPick::WeightedPick(const QVector<int> &weights)
	: rows_(weights.size())
{
	float total = 0.0f;
	QVector<float> running;
	running.reserve(weights.size());
	for (int row = 0; row < weights.size(); ++row)
	{
		const int weight = weights[row] > 0 ? weights[row] : 0;
		if (weight > 0)
			last_weighted_ = row;
		total += static_cast<float>(weight);
		running.append(total);
	}
	if (total <= 0.0f)
		return;
	const float reciprocal = 1.0f / total;
	for (float &value : running)
		value *= reciprocal;
	shares_ = running;
}

int WeightedPick::pick(float draw) const
{
	if (rows_ == 0)
		return -1;
	// No weight at all: every share would be 0/0; the first row stands for all.
	if (shares_.isEmpty())
		return 0;
	for (int row = 0; row < shares_.size(); ++row)
		if (shares_[row] > draw)
			return row;
	return last_weighted_;
}

} // namespace randomizer

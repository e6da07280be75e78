#include "SimilarSearcherState.h"

// TODO(searcher): stub.

namespace cleaner
{

SimilarSearcherState::SimilarSearcherState(tbb::Queue *queue) : queue_(queue), run_(std::make_shared<Run>()) {}

SimilarSearcherState::~SimilarSearcherState() = default;

void SimilarSearcherState::update()
{
	phase_ = 4;
}

void SimilarSearcherState::setParameters(int threshold, int preview_resolution, int compared_resolution)
{
	threshold_ = threshold;
	preview_resolution_ = preview_resolution;
	compared_resolution_ = compared_resolution;
}

void SimilarSearcherState::cancel()
{
	run_->cancelled = true;
	phase_ = 4;
}

int SimilarSearcherState::pending() const
{
	return run_->pending;
}

double SimilarSearcherState::progress() const
{
	return phase_ == 4 ? 100.0 : 0.0;
}

GuidGroups SimilarSearcherState::groups() const
{
	return {};
}

bool SimilarSearcherState::similarityOf(const Orvanta::OGUID &a, const Orvanta::OGUID &b, double *value) const
{
	(void)a;
	(void)b;
	*value = 0.0;
	return false;
}

void SimilarSearcherState::prepare()
{
	phase_ = 0;
}

void SimilarSearcherState::enqueue(std::function<void()> body)
{
	(void)body;
}

void SimilarSearcherState::issue_comparisons() {}

void SimilarSearcherState::issue_grouping() {}

void compare_with_later(SimilarSearcherState::Run &run, int i)
{
	(void)run;
	(void)i;
}

void collect_groups(SimilarSearcherState::Run &run, Orvanta::Vector<int> members)
{
	(void)run;
	(void)members;
}

} // namespace cleaner

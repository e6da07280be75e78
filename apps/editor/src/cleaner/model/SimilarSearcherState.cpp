#include "SimilarSearcherState.h"

#include <zedaraveri/tbb/CallableJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <algorithm>

namespace cleaner
{

SimilarSearcherState::SimilarSearcherState(tbb::Queue *queue) : queue_(queue), run_(std::make_shared<Run>()) {}

SimilarSearcherState::~SimilarSearcherState() = default;

tbb::Queue *SimilarSearcherState::queue() const
{
	return queue_ ? queue_ : tbb::Queue::instance();
}

void SimilarSearcherState::update()
{
	if (run_->pending != 0)
		return;
	switch (phase_)
	{
	case 0: start(); break;
	case 1: issue_comparisons(); break;
	case 2: issue_grouping(); break;
	case 3: phase_ = 4; break;
	default: break;
	}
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
	if (jobs_ == 0)
		return phase_ == 4 ? 100.0 : 0.0;
	const double p = (jobs_ - run_->pending) * 50.0 / jobs_;
	switch (phase_)
	{
	case 1: return p;
	case 2: return p + 50.0;
	default: return 100.0;
	}
}

GuidGroups SimilarSearcherState::groups() const
{
	Orvanta::ScopedLock lock(run_->lock);
	return run_->groups;
}

bool SimilarSearcherState::similarityOf(const Orvanta::OGUID &a, const Orvanta::OGUID &b, double *value) const
{
	*value = 0.0;
	const int ia = items_.findIndex(a);
	const int ib = items_.findIndex(b);
	if (ia < 0 || ib < 0)
		return false;
	// Until every fingerprint is written a job may still be filling the two asked for.
	if (phase_ == 4 && fingerprinted_)
		*value = similarity(run_->fingerprints[ia], run_->fingerprints[ib]);
	return true;
}

void SimilarSearcherState::prepare()
{
	// Jobs still queued for the last run stop; they hold that run's record, never the new one.
	run_->cancelled = true;
	auto run = std::make_shared<Run>();
	run->id = ++run_counter_;
	run->threshold = threshold_;
	run->compared_resolution = compared_resolution_;
	run->count = items_.size();
	run->items = items_;
	run->fingerprints.resize(run->count);
	run->neighbours.resize(run->count);
	run->union_find.init(run->count);
	run->marks.resize(run->count);
	for (int &mark : run->marks)
		mark = -1;
	run_ = std::move(run);
	phase_ = 0;
	jobs_ = 0;
	fingerprinted_ = false;
}

void SimilarSearcherState::enqueue(std::function<void()> body)
{
	auto self = weak_from_this().lock();
	queue()->enqueue(std::make_shared<tbb::CallableJob>([self, body = std::move(body)] { body(); }));
}

void SimilarSearcherState::issue_fingerprints(std::function<Orvanta::Ptr<Orvanta::Image>(int index)> picture)
{
	phase_ = 1;
	jobs_ = run_->count;
	run_->pending = run_->count;
	// One copy of the function (and what it holds) for all the jobs.
	auto shared = std::make_shared<const std::function<Orvanta::Ptr<Orvanta::Image>(int)>>(std::move(picture));
	for (int k = 0; k < run_->count; ++k)
	{
		enqueue([run = run_, shared, k] {
			if (run->cancelled)
				return;
			fingerprint_item(*run, k, (*shared)(k));
		});
	}
}

void SimilarSearcherState::fingerprint_item(Run &run, int index, Orvanta::Ptr<Orvanta::Image> picture)
{
	Fingerprint &out = run.fingerprints[index];
	if (picture && picture->getWidth(0) > 0 && picture->getHeight(0) > 0)
		fingerprint(out, picture, run.compared_resolution);
	else
		out.clear();
	picture.reset();
	--run.pending;
}

void SimilarSearcherState::issue_comparisons()
{
	fingerprinted_ = true;
	phase_ = 2;
	const int count = run_->count;
	jobs_ = std::max(count - 1, 0);
	run_->pending = jobs_;
	for (int i = 0; i + 1 < count; ++i)
		enqueue([run = run_, i] { compare_with_later(*run, i); });
}

void SimilarSearcherState::issue_grouping()
{
	Orvanta::Vector<Orvanta::Vector<int>> sets;
	{
		Orvanta::ScopedLock lock(run_->lock);
		sets = run_->union_find.sets();
	}
	// An item without a fingerprint is alone in its set and belongs to no group.
	Orvanta::Vector<Orvanta::Vector<int>> grouped;
	for (auto &set : sets)
		if (set.size() > 1 || run_->fingerprints[set.first()].isValid())
			grouped.append(std::move(set));
	phase_ = 3;
	jobs_ = grouped.size();
	run_->pending = jobs_;
	for (auto &set : grouped)
		enqueue([run = run_, members = std::move(set)] { collect_groups(*run, members); });
}

void compare_with_later(SimilarSearcherState::Run &run, int i)
{
	if (run.cancelled)
		return;
	Orvanta::Vector<int> similar;
	const Fingerprint &mine = run.fingerprints[i];
	if (mine.isValid())
	{
		const double threshold = run.threshold;
		for (int j = i + 1; j < run.count; ++j)
		{
			// Early jobs compare with thousands: a cancel need not wait for them.
			if (run.cancelled.load(std::memory_order_relaxed))
				return;
			const Fingerprint &other = run.fingerprints[j];
			if (other.isValid() && isSimilar(mine, other, threshold))
				similar.append(j);
		}
	}
	Orvanta::ScopedLock lock(run.lock);
	for (int j : similar)
	{
		run.neighbours[i].append(j);
		run.neighbours[j].append(i);
		run.union_find.unite(i, j);
	}
	--run.pending;
}

void collect_groups(SimilarSearcherState::Run &run, Orvanta::Vector<int> members)
{
	if (run.cancelled)
		return;
	std::sort(members.begin(), members.end(),
		[&run](int a, int b) { return run.neighbours[a].size() > run.neighbours[b].size(); });
	Orvanta::Vector<Orvanta::Vector<int>> formed;
	Orvanta::Vector<int> rest;
	while (!members.empty())
	{
		const int id = run.next_group_id++;
		Orvanta::Vector<int> group;
		rest.clear();
		for (int m : members)
		{
			int marked = 0;
			for (int n : run.neighbours[m])
				marked += run.marks[n] == id ? 1 : 0;
			if (marked == group.size())
			{
				group.append(m);
				run.marks[m] = id;
			}
			else
				rest.append(m);
		}
		formed.append(std::move(group));
		std::swap(members, rest);
	}
	Orvanta::ScopedLock lock(run.lock);
	for (const auto &group : formed)
	{
		Orvanta::Vector<Orvanta::OGUID> guids;
		for (int index : group)
			guids.append(run.items[index]);
		run.groups.append(std::move(guids));
	}
	--run.pending;
}

} // namespace cleaner

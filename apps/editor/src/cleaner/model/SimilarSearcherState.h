#pragma once

#include "SimilarFingerprint.h"
#include "UnionFind.h"

#include <zedaraveri/as/Asset.h>

#include <Orvanta/Mutex.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <atomic>
#include <functional>
#include <memory>

namespace tbb
{
class Queue;
}

namespace cleaner
{

using GuidGroups = Orvanta::Vector<Orvanta::Vector<Orvanta::OGUID>>;

// One kind of asset of the similar-asset search: its items are fingerprinted (phase 1), every pair
// compared (2), similar pairs joined and each joined set split into groups of pairwise similar
// items (3), then done (4). Phases move only in update() on the GUI thread, once the work of the
// current phase is done; the work itself runs as jobs on the job queue.
//
// Everything a run's jobs touch lives in that run's record, which each job holds: a new run (collect)
// starts a new record, so jobs left over from a cancelled run change nothing of it.
class SimilarSearcherState : public std::enable_shared_from_this<SimilarSearcherState>
{
public:
	struct Run
	{
		int id = 0;
		int threshold = 95;
		int compared_resolution = 32;
		int count = 0;
		Orvanta::Vector<Orvanta::OGUID> items;
		Orvanta::Vector<Fingerprint> fingerprints;
		Orvanta::Vector<Orvanta::Vector<int>> neighbours;
		UnionFind union_find;
		Orvanta::Vector<int> marks;
		std::atomic<int> pending{0};
		std::atomic<bool> cancelled{false};
		std::atomic<int> next_group_id{0};
		// Guards neighbours, union_find, groups and the pending decrements of comparison and
		// grouping jobs.
		Orvanta::Mutex lock;
		GuidGroups groups;
	};

	// queue: where the jobs go; null for the editor's shared queue.
	explicit SimilarSearcherState(tbb::Queue *queue);
	virtual ~SimilarSearcherState();

	// Takes the items of this kind from the assets and prepares a new run (phase 0).
	virtual void collect(const Orvanta::Vector<as::Asset> &assets) = 0;
	// One step on the GUI thread (see above).
	virtual void update();
	// Phase 0 to 1: starts fingerprinting.
	virtual void start() = 0;

	void setParameters(int threshold, int preview_resolution, int compared_resolution);
	// Stops the run: its jobs do nothing from now on; phase 4.
	void cancel();

	int phase() const { return phase_; }
	int jobs() const { return jobs_; }
	int pending() const;
	// This state's share of the progress, 0 to 100.
	double progress() const;
	const Orvanta::Vector<Orvanta::OGUID> &items() const { return items_; }
	// The groups stored so far by the current run.
	GuidGroups groups() const;
	// Whether this state's items hold both; *value gets their similarity, 0 while the run is not done.
	bool similarityOf(const Orvanta::OGUID &a, const Orvanta::OGUID &b, double *value) const;

protected:
	// The end of every collect: a new run over items_, phase 0.
	void prepare();
	// Runs body on the queue; the job keeps this state alive.
	void enqueue(std::function<void()> body);
	// Phase 0 to 1 for pictures made in jobs: one job per item fingerprints picture(index), called on
	// the worker; an empty picture leaves the item without a fingerprint.
	void issue_fingerprints(std::function<Orvanta::Ptr<Orvanta::Image>(int index)> picture);
	// The fingerprint of one item from its picture (none when the picture is empty), then one unit of
	// the run's work done. Worker thread; the picture is released here.
	static void fingerprint_item(Run &run, int index, Orvanta::Ptr<Orvanta::Image> picture);
	void issue_comparisons();
	void issue_grouping();

	tbb::Queue *queue_ = nullptr;
	Orvanta::Vector<Orvanta::OGUID> items_;
	int threshold_ = 95;
	int preview_resolution_ = 512;
	int compared_resolution_ = 32;
	int phase_ = 4;
	int jobs_ = 0;
	int run_counter_ = 0;
	// Every fingerprint of the run is written (it reached phase 2): they may be read from now on.
	bool fingerprinted_ = false;
	std::shared_ptr<Run> run_;

private:
	tbb::Queue *queue() const;
};

// Job bodies: item i against every later item; the grouping of one joined set.
void compare_with_later(SimilarSearcherState::Run &run, int i);
void collect_groups(SimilarSearcherState::Run &run, Orvanta::Vector<int> members);

} // namespace cleaner

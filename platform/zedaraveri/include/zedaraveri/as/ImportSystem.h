#pragma once

#include <zedaraveri/as/ImportSystemInterface.h>
#include <zedaraveri/tbb/Queue.h>

#include <functional>
#include <memory>

namespace MaterialGraph
{
class MatGraphManager;
}

namespace as
{

// The editor's import pipeline: background work runs on its own private queue (so a long import
// never waits behind other editor jobs, and imports stay in order); engine-touching steps ask the
// editor's predicate (not inside a frame, engine updates stopped) before they run.
class ImportSystem : public ImportSystemInterface
{
	Q_OBJECT

public:
	// globalQueue: the editor's shared queue (not owned). privateQueue: owned; a new queue is made
	// when it is empty. canUpdate: the editor's predicate; empty means always.
	ImportSystem(tbb::Queue *globalQueue, std::unique_ptr<tbb::Queue> privateQueue,
		MaterialGraph::MatGraphManager *matGraphManager, std::function<bool()> canUpdate, QObject *parent = nullptr);
	// Shuts the private queue down (its running job is cancelled and waited for).
	~ImportSystem() override;

	tbb::Queue *workQueue() const override { return privateQueue_.get(); }
	bool canUpdate() const override;

	tbb::Queue *globalQueue() const { return globalQueue_; }
	MaterialGraph::MatGraphManager *matGraphManager() const { return matGraphManager_; }

private:
	tbb::Queue *globalQueue_;
	std::unique_ptr<tbb::Queue> privateQueue_;
	MaterialGraph::MatGraphManager *matGraphManager_;
	std::function<bool()> canUpdate_;
};

} // namespace as

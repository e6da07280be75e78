#include <build_tool_core/executor/ExecutorWorker.h>
#include <build_tool_core/pipeline/PostOperationQueue.h>

#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/tbb/Queue.h>

#include "pipeline_testing/PipelineFakes.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace pipeline_testing;

namespace
{

// Runs until the build is cancelled, as a long pre-action would.
class UntilCancelled : public build::PreAction
{
public:
	UntilCancelled(EventLog log, std::atomic<bool> &started) : log_(std::move(log)), started_(started) {}
	bool run(core::ProgressListener *listener, build::PostOperationQueue *queue) override
	{
		const EventLog log = log_;
		queue->push([log] { log->append(QStringLiteral("post resume editor")); });
		started_ = true;
		while (listener->setValue(100, 1))
			std::this_thread::yield();
		log_->append(QStringLiteral("stopped"));
		return false;
	}

private:
	EventLog log_;
	std::atomic<bool> &started_;
};

std::shared_ptr<tbb::ProgressiveJob> make_job(build::PreActionList actions, EventLog log)
{
	build::FilesSourceList sources;
	sources.push_back(std::make_unique<FakeSource>(log, "engine", build::FileList{}));
	auto executor = build::make_executor(std::move(actions), std::move(sources), {}, std::make_unique<FakeCopier>(log));
	return std::make_shared<tbb::ProgressiveJob>(std::make_unique<build::ExecutorWorker>(std::move(executor)));
}

TEST(ExecutorWorker, RunsTheBuildInAProgressiveJob)
{
	EventLog log = std::make_shared<QStringList>();
	build::PreActionList actions;
	actions.push_back(std::make_unique<FakePreAction>(log, "stop"));
	auto job = make_job(std::move(actions), log);
	QSignalSpy values(job.get(), &tbb::ProgressiveJob::progressValue);
	QSignalSpy descriptions(job.get(), &tbb::ProgressiveJob::progressDescription);
	QSignalSpy done(job.get(), &tbb::QJob::done);
	tbb::Queue queue;
	ASSERT_TRUE(queue.enqueue(job));
	ASSERT_TRUE(done.wait(10000));
	EXPECT_TRUE(job->isSuccess());
	QVector<int> steps;
	for (const QList<QVariant> &args : values)
	{
		EXPECT_EQ(args.at(0).toInt(), 100);
		steps.append(args.at(1).toInt());
	}
	EXPECT_EQ(steps, (QVector<int>{20, 55, 99, 100}));
	EXPECT_EQ(descriptions.last().at(0).toString(), "Post-processing...");
	EXPECT_EQ(*log, (QStringList{"run stop", "collect engine", "copy 0", "post stop"}));
}

TEST(ExecutorWorker, ACancelledBuildFailsAndStillRunsThePostOperations)
{
	EventLog log = std::make_shared<QStringList>();
	std::atomic<bool> started{false};
	build::PreActionList actions;
	actions.push_back(std::make_unique<UntilCancelled>(log, started));
	actions.push_back(std::make_unique<FakePreAction>(log, "later"));
	auto job = make_job(std::move(actions), log);
	QSignalSpy done(job.get(), &tbb::QJob::done);
	tbb::Queue queue;
	ASSERT_TRUE(queue.enqueue(job));
	ASSERT_TRUE(QTest::qWaitFor([&] { return started.load(); }, 10000));
	job->cancel();
	ASSERT_TRUE(done.wait(10000));
	EXPECT_FALSE(job->isSuccess());
	EXPECT_EQ(*log, (QStringList{"stopped", "post resume editor"}));
}

} // namespace

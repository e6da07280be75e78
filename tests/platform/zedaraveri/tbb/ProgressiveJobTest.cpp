#include "JobProbes.h"

#include <zedaraveri/tbb/CallableJob.h>
#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/tbb/Queue.h>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <atomic>
#include <utility>
#include <vector>

namespace
{

using Report = std::pair<int, int>;

// Runs the job on the test thread, so its signals arrive at once.
void runHere(tbb::JobInterface &job)
{
	job.run();
}

TEST(ProgressiveJob, ForwardsReportsThatReceiversCanDivideBy)
{
	struct Case
	{
		const char *name;
		std::vector<Report> reports;
		std::vector<Report> emitted;
	};
	const Case cases[] = {
		{"plain", {{200, 50}, {3, 1}}, {{200, 50}, {3, 1}}},
		{"maximum 0 is not emitted", {{0, 0}, {10, 1}}, {{10, 1}}},
		{"negative maximum is not emitted", {{-5, 2}}, {}},
		{"value above maximum is clamped", {{3, 5}}, {{3, 3}}},
		{"negative value is clamped", {{4, -1}}, {{4, 0}}},
		{"a repeated report is emitted once", {{10, 1}, {10, 1}, {10, 2}, {10, 1}}, {{10, 1}, {10, 2}, {10, 1}}},
	};
	for (const Case &c : cases)
	{
		std::vector<bool> answers;
		tbb::ProgressiveJob job(std::make_unique<FunctionWorker>([&](core::ProgressListener *listener) {
			for (const Report &r : c.reports)
				answers.push_back(listener->setValue(r.first, r.second));
			return true;
		}));
		QSignalSpy values(&job, &tbb::ProgressiveJob::progressValue);
		runHere(job);

		std::vector<Report> emitted;
		for (const QList<QVariant> &args : values)
			emitted.emplace_back(args.at(0).toInt(), args.at(1).toInt());
		EXPECT_EQ(emitted, c.emitted) << c.name;
		// Every report, emitted or not, tells the work to go on.
		EXPECT_EQ(answers, std::vector<bool>(c.reports.size(), true)) << c.name;
		EXPECT_TRUE(job.isSuccess()) << c.name;
	}
}

TEST(ProgressiveJob, ForwardsDescriptions)
{
	tbb::ProgressiveJob job(std::make_unique<FunctionWorker>([](core::ProgressListener *listener) {
		listener->setDescription("Pausing Editor modules.");
		listener->setDescription("Post-processing...");
		return true;
	}));
	QSignalSpy descriptions(&job, &tbb::ProgressiveJob::progressDescription);
	runHere(job);
	ASSERT_EQ(descriptions.size(), 2);
	EXPECT_EQ(descriptions.at(0).at(0).toString(), "Pausing Editor modules.");
	EXPECT_EQ(descriptions.at(1).at(0).toString(), "Post-processing...");
}

TEST(ProgressiveJob, CancelIsTheListenersInterruption)
{
	std::vector<bool> answers, interrupted;
	tbb::ProgressiveJob *self = nullptr;
	tbb::ProgressiveJob job(std::make_unique<FunctionWorker>([&](core::ProgressListener *listener) {
		interrupted.push_back(listener->isInterrupted());
		answers.push_back(listener->setValue(2, 1));
		self->cancel();
		interrupted.push_back(listener->isInterrupted());
		answers.push_back(listener->setValue(2, 2));
		return !listener->isInterrupted();
	}));
	self = &job;
	runHere(job);
	EXPECT_EQ(answers, (std::vector<bool>{true, false}));
	EXPECT_EQ(interrupted, (std::vector<bool>{false, true}));
	EXPECT_TRUE(job.isCanceled());
	EXPECT_FALSE(job.isSuccess());
}

TEST(ProgressiveJob, AJobCancelledBeforeItRunsNeverCallsItsWorker)
{
	bool ran = false;
	tbb::ProgressiveJob job(std::make_unique<FunctionWorker>([&ran](core::ProgressListener *) { return ran = true; }));
	job.cancel();
	runHere(job);
	EXPECT_FALSE(ran);
	EXPECT_FALSE(job.isSuccess());
}

TEST(ProgressiveJob, TheWorkerIsHandedBackOnceAndNotWhileItWorks)
{
	tbb::Queue queue;
	Gate working, release;
	auto job = std::make_shared<tbb::ProgressiveJob>(std::make_unique<FunctionWorker>([&](core::ProgressListener *) {
		working.open();
		release.wait();
		return true;
	}));
	DoneProbe done(*job);
	ASSERT_TRUE(queue.enqueue(job));
	ASSERT_TRUE(working.wait());
	EXPECT_EQ(job->takeWorker(), nullptr);
	EXPECT_EQ(job->takeWorkerAs<FunctionWorker>(), nullptr);
	release.open();
	ASSERT_TRUE(waitFor([&] { return done.count == 1; }));

	// The wrong class leaves the worker in the job.
	EXPECT_EQ(job->takeWorkerAs<IdleWorker>(), nullptr);
	std::unique_ptr<FunctionWorker> worker = job->takeWorkerAs<FunctionWorker>();
	EXPECT_NE(worker, nullptr);
	EXPECT_EQ(job->takeWorker(), nullptr);
}

TEST(ProgressiveJob, AJobWhoseWorkerWasTakenFails)
{
	struct Case
	{
		const char *name;
		std::unique_ptr<tbb::ProgressiveWorker> worker;
	};
	Case cases[] = {{"taken before running", std::make_unique<IdleWorker>()}, {"made without a worker", nullptr}};
	for (Case &c : cases)
	{
		tbb::ProgressiveJob job(std::move(c.worker));
		job.takeWorker();
		runHere(job);
		EXPECT_FALSE(job.isSuccess()) << c.name;
	}
}

TEST(ProgressiveJob, ProgressReachesTheGuiThreadQueued)
{
	tbb::Queue queue;
	auto job = std::make_shared<tbb::ProgressiveJob>(std::make_unique<FunctionWorker>([](core::ProgressListener *l) {
		l->setDescription("Looking for asset dependencies.");
		return l->setValue(4, 1) && l->setValue(4, 4);
	}));
	std::vector<Report> seen;
	QStringList texts;
	std::vector<QThread *> threads;
	QObject receiver;
	QObject::connect(job.get(), &tbb::ProgressiveJob::progressValue, &receiver, [&](int maximum, int value) {
		seen.emplace_back(maximum, value);
		threads.push_back(QThread::currentThread());
	});
	QObject::connect(job.get(), &tbb::ProgressiveJob::progressDescription, &receiver, [&](const QString &text) {
		texts << text;
		threads.push_back(QThread::currentThread());
	});
	DoneProbe done(*job);
	ASSERT_TRUE(queue.enqueue(job));
	ASSERT_TRUE(waitFor([&] { return done.count == 1 && seen.size() == 2; }));
	EXPECT_EQ(seen, (std::vector<Report>{{4, 1}, {4, 4}}));
	EXPECT_EQ(texts, QStringList{"Looking for asset dependencies."});
	for (QThread *thread : threads)
		EXPECT_EQ(thread, receiver.thread());
	EXPECT_TRUE(done.successSeen);
}

TEST(CallableJob, RunsItsFunctionOnceUnlessCancelledFirst)
{
	struct Case
	{
		const char *name;
		bool cancelFirst;
		int calls;
		bool success;
	};
	const Case cases[] = {{"runs", false, 1, true}, {"cancelled first", true, 0, false}};
	for (const Case &c : cases)
	{
		int calls = 0;
		tbb::CallableJob job([&calls] { ++calls; });
		if (c.cancelFirst)
			job.cancel();
		runHere(job);
		EXPECT_EQ(calls, c.calls) << c.name;
		EXPECT_EQ(job.isSuccess(), c.success) << c.name;
	}
	tbb::CallableJob empty{std::function<void()>()};
	runHere(empty);
	EXPECT_FALSE(empty.isSuccess());
}

} // namespace

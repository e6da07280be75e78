#include <zedaraveri/core/JobProgress.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/tbb/ProgressiveJob.h>
#include <zedaraveri/tbb/ProgressiveWorker.h>
#include <zedaraveri/tbb/Queue.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <climits>
#include <memory>

namespace
{

const int waitMs = 10000;

// Reports what it is told, then waits until released (or cancelled).
class ScriptedWorker : public tbb::ProgressiveWorker
{
public:
	ScriptedWorker(int total, int done, std::atomic<bool> &release)
		: total_(total)
		, done_(done)
		, release_(release)
	{
	}

	bool runWork(core::ProgressListener *listener) override
	{
		listener->setValue(total_, done_);
		while (!release_ && !listener->isInterrupted())
			QThread::msleep(1);
		return true;
	}

private:
	int total_;
	int done_;
	std::atomic<bool> &release_;
};

struct DialogCleanup
{
	~DialogCleanup() { delete core::ProgressDialog::current(); }
};

TEST(JobProgress, PercentOfAReport)
{
	struct Case
	{
		int total;
		int done;
		bool shown;
		int percent;
	};
	const Case cases[] = {
		{4, 3, true, 75},
		{3, 1, true, 33},
		{200, 50, true, 25},
		{0, 0, false, 0},
		{0, 5, false, 0},
		{-3, 1, false, 0},
		{INT_MAX, INT_MAX - 1, true, 99},
		{INT_MAX, INT_MAX, true, 100},
		{10, 25, true, 100},
		{10, -4, true, 0},
	};
	for (const Case &c : cases)
	{
		int percent = -1;
		EXPECT_EQ(core::progressPercent(c.total, c.done, percent), c.shown) << c.total << "," << c.done;
		if (c.shown)
			EXPECT_EQ(percent, c.percent) << c.total << "," << c.done;
		else
			EXPECT_EQ(percent, -1) << "left alone for " << c.total << "," << c.done;
	}
}

TEST(JobProgress, ReportsMoveTheBarOnlyWhenTheyMeanSomething)
{
	DialogCleanup cleanup;
	std::atomic<bool> release{true};
	auto job = std::make_shared<tbb::ProgressiveJob>(std::make_unique<ScriptedWorker>(1, 1, release));
	core::ProgressDialog *dialog = core::ProgressDialog::showSingleDialog("T", "x", nullptr);
	ASSERT_NE(dialog, nullptr);
	core::bindJobToProgressDialog(dialog, job);

	struct Case
	{
		int total;
		int done;
		int bar;
	};
	// Each report goes through the event loop; a report without meaning leaves the last value.
	const Case cases[] = {{4, 3, 75}, {3, 1, 33}, {0, 7, 33}, {INT_MAX, INT_MAX - 1, 99}, {5, 9, 100}};
	for (const Case &c : cases)
	{
		const int before = dialog->progress();
		emit job->progressValue(c.total, c.done);
		EXPECT_EQ(dialog->progress(), before) << "queued, not direct";
		QCoreApplication::processEvents();
		if (c.total > 0)
			EXPECT_EQ(dialog->progress(), c.bar) << c.total << "," << c.done;
		else
			EXPECT_EQ(dialog->progress(), before) << c.total << "," << c.done;
	}
}

TEST(JobProgress, CancelReachesTheJobAtOnce)
{
	DialogCleanup cleanup;
	std::atomic<bool> release{false};
	auto job = std::make_shared<tbb::ProgressiveJob>(std::make_unique<ScriptedWorker>(2, 1, release));
	core::ProgressDialog *dialog = core::ProgressDialog::showSingleDialog("T", "x", nullptr);
	core::bindJobToProgressDialog(dialog, job);
	dialog->cancel();
	EXPECT_TRUE(job->isCanceled()) << "without a turn of the event loop";
}

TEST(JobProgress, TheJobsEndHidesAndDeletesTheDialogAndReleasesTheJob)
{
	DialogCleanup cleanup;
	std::atomic<bool> release{false};
	auto job = std::make_shared<tbb::ProgressiveJob>(std::make_unique<ScriptedWorker>(4, 3, release));
	const std::weak_ptr<tbb::ProgressiveJob> watch = job;
	QPointer<core::ProgressDialog> dialog = core::ProgressDialog::showSingleDialog("T", "x", nullptr);
	core::bindJobToProgressDialog(dialog, job);
	// Counted without keeping the job that done() hands over.
	int done = 0;
	QObject::connect(job.get(), &tbb::QJob::done, [&done] { ++done; });
	tbb::Queue queue;
	ASSERT_TRUE(queue.enqueue(job));
	job.reset();

	ASSERT_TRUE(QTest::qWaitFor([&] { return dialog && dialog->progress() == 75; }, waitMs));
	EXPECT_TRUE(dialog->isVisible());
	release = true;
	ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog; }, waitMs)) << "deleted after the job's end";
	EXPECT_EQ(done, 1);
	EXPECT_EQ(core::ProgressDialog::current(), nullptr);
	EXPECT_TRUE(QTest::qWaitFor([&] { return watch.expired(); }, waitMs)) << "nothing keeps the finished job";
}

TEST(JobProgress, ACancelledJobStillClosesItsDialog)
{
	DialogCleanup cleanup;
	std::atomic<bool> release{false};
	auto job = std::make_shared<tbb::ProgressiveJob>(std::make_unique<ScriptedWorker>(4, 1, release));
	QPointer<core::ProgressDialog> dialog = core::ProgressDialog::showSingleDialog("T", "x", nullptr);
	core::bindJobToProgressDialog(dialog, job);
	tbb::Queue queue;
	ASSERT_TRUE(queue.enqueue(job));
	ASSERT_TRUE(QTest::qWaitFor([&] { return dialog && dialog->progress() == 25; }, waitMs));
	QTest::keyClick(dialog, Qt::Key_Escape);
	ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog; }, waitMs));
	EXPECT_TRUE(job->isCanceled());
}

// Waits for the GUI thread to release it or to cancel; a stop counts as failure.
class WaitingWorker : public tbb::ProgressiveWorker
{
public:
	explicit WaitingWorker(std::atomic<bool> &release)
		: release_(release)
	{
	}

	bool runWork(core::ProgressListener *listener) override
	{
		listener->setValue(4, 1);
		while (!release_ && !listener->isInterrupted())
			QThread::msleep(1);
		return !listener->isInterrupted();
	}

private:
	std::atomic<bool> &release_;
};

TEST(JobRunBehindDialog, EndsAsTheJobEndsWhileTheGuiKeepsAnswering)
{
	DialogCleanup cleanup;
	struct Case
	{
		const char *name;
		// Run on the GUI thread from inside the wait.
		std::function<void(std::atomic<bool> &release)> act;
		bool success;
		bool cancelled;
	};
	const Case cases[] = {
		{"released", [](std::atomic<bool> &release) { release = true; }, true, false},
		{"cancelled in the dialog", [](std::atomic<bool> &) { core::ProgressDialog::current()->cancel(); }, false,
			true},
	};
	for (const Case &c : cases)
	{
		std::atomic<bool> release{false};
		auto worker = std::make_unique<WaitingWorker>(release);
		WaitingWorker *raw = worker.get();
		QPointer<core::ProgressDialog> seen;
		// Only a GUI thread turning its events can end this worker.
		QTimer::singleShot(0, [&] {
			seen = core::ProgressDialog::current();
			c.act(release);
		});
		const core::JobRun run = core::runJobBehindDialog("Title", "Text", nullptr, std::move(worker));
		EXPECT_TRUE(run.shown) << c.name;
		EXPECT_EQ(run.success, c.success) << c.name;
		EXPECT_EQ(run.cancelled, c.cancelled) << c.name;
		ASSERT_NE(run.job, nullptr) << c.name;
		EXPECT_EQ(run.job->takeWorker().release(), raw) << c.name << ": the worker comes back";
		delete raw;
		EXPECT_TRUE(QTest::qWaitFor([&] { return seen.isNull(); }, waitMs)) << c.name << ": the dialog goes";
	}
}

TEST(JobRunBehindDialog, AnotherDialogUpDropsTheWorkerUnrun)
{
	DialogCleanup cleanup;
	std::unique_ptr<core::ProgressDialog> other(core::ProgressDialog::showSingleDialog("Other", "x", nullptr));
	ASSERT_NE(other, nullptr);
	std::atomic<bool> release{false};
	const core::JobRun run =
		core::runJobBehindDialog("Title", "Text", nullptr, std::make_unique<WaitingWorker>(release));
	EXPECT_FALSE(run.shown);
	EXPECT_FALSE(run.success);
	EXPECT_EQ(run.job, nullptr);
	EXPECT_EQ(core::ProgressDialog::current(), other.get());

	bool shownCalled = false;
	const core::JobRun prepared = core::runJobBehindDialog("Title", "Text", nullptr,
		std::make_shared<tbb::ProgressiveJob>(std::make_unique<WaitingWorker>(release)), [&] { shownCalled = true; });
	EXPECT_FALSE(prepared.shown);
	EXPECT_FALSE(shownCalled) << "nothing was shown, so nothing may be set up for the job";
}

TEST(JobRunBehindDialog, PreparedJobRunsAfterTheShownStep)
{
	DialogCleanup cleanup;
	std::atomic<bool> release{false};
	bool releasedBeforeShown = true;
	QPointer<core::ProgressDialog> dialogAtShown;
	auto job = std::make_shared<tbb::ProgressiveJob>(std::make_unique<WaitingWorker>(release));
	const core::JobRun run = core::runJobBehindDialog("Title", "Text", nullptr, job, [&] {
		dialogAtShown = core::ProgressDialog::current();
		releasedBeforeShown = release;
		// The worker can only finish once this step has run.
		release = true;
	});
	EXPECT_TRUE(run.shown);
	EXPECT_TRUE(run.success);
	EXPECT_EQ(run.job, job);
	EXPECT_FALSE(releasedBeforeShown);
	EXPECT_FALSE(dialogAtShown.isNull()) << "the step runs with the dialog up";
}

} // namespace

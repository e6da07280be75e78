#include <zedaraveri/lightbaking/LightBakingToolWatcher.h>
#include <zedaraveri/lightbaking/LightBakingWidget.h>
#include <zedaraveri/manipulators/EditorManipulators.h>
#include <zedaraveri/vr/VRPresenter.h>

#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using LightBakingTool::ProgressInfo;

TEST(LightBakingWatcher, ReportsOnlyChanges)
{
	struct Step
	{
		bool running;
		int percent;
		int status_signals; // total so far
		int progress_signals;
	};
	const Step steps[] = {
		{false, 0, 0, 0}, // idle stays quiet
		{true, 0, 1, 1},
		{true, 40, 1, 2},
		{true, 40, 1, 2},
		{false, 100, 2, 3},
	};
	LightBakingTool::Watcher watcher;
	ProgressInfo now;
	watcher.setSource([&now] { return now; });
	QSignalSpy status(&watcher, &LightBakingTool::Watcher::onStatusChanged);
	QSignalSpy progress(&watcher, &LightBakingTool::Watcher::onProgressChanged);
	for (const Step &step : steps)
	{
		now.running = step.running;
		now.percent = step.percent;
		watcher.doUpdate();
		EXPECT_EQ(status.count(), step.status_signals) << step.percent;
		EXPECT_EQ(progress.count(), step.progress_signals) << step.percent;
		EXPECT_EQ(watcher.isRunning(), step.running);
	}
	EXPECT_FALSE(status.last().at(0).toBool());
}

TEST(LightBakingWatcher, EngineThatNeverBakesStaysIdle)
{
	LightBakingTool::Watcher watcher;
	QSignalSpy status(&watcher, &LightBakingTool::Watcher::onStatusChanged);
	watcher.doUpdate();
	EXPECT_EQ(status.count(), 0);
	EXPECT_FALSE(watcher.isRunning());
}

TEST(LightBakingPanel, StartAndStopKeepTheStateMember)
{
	LightBakingWidget widget([] { return Orvanta::String("/cache"); }, nullptr, nullptr);
	QSignalSpy started(&widget, &LightBakingWidget::bakeStartRequested);
	QSignalSpy stopped(&widget, &LightBakingWidget::bakeStopRequested);
	EXPECT_EQ(widget.cacheDir(), Orvanta::String("/cache"));
	EXPECT_FALSE(widget.isExcluded(nullptr)); // no node test given

	widget.startStopButton()->click();
	EXPECT_TRUE(widget.isBakeRequested());
	EXPECT_TRUE(widget.startStopButton()->isChecked());
	EXPECT_EQ(started.count(), 1);

	// The bake's end is reported while the state member still tells it was started here.
	widget.updateProgress(ProgressInfo{false, 100});
	EXPECT_TRUE(widget.isBakeRequested());

	widget.start_stop_clicked(false);
	widget.start_stop_clicked(false); // a second stop does nothing
	EXPECT_FALSE(widget.isBakeRequested());
	EXPECT_EQ(stopped.count(), 1);
	widget.update();
	EXPECT_FALSE(widget.startStopButton()->isChecked());

	widget.toggleBaking();
	EXPECT_TRUE(widget.isBakeRequested());
	widget.updateProgress(ProgressInfo{true, 250});
	EXPECT_EQ(widget.progressBar()->value(), 100);
	widget.resetLayout();
	EXPECT_EQ(widget.progressBar()->value(), 0);
}

TEST(EditorManipulators, ModesOutsideTheThreeAreRefused)
{
	manipulators::EditorManipulators manipulators(nullptr);
	manipulators.initComponent();
	EXPECT_TRUE(manipulators.isInitialized());
	QSignalSpy changed(&manipulators, &manipulators::EditorManipulators::modeChanged);
	struct Case
	{
		int mode;
		bool accepted;
		int now;
	};
	const Case cases[] = {{2, true, 2}, {3, false, 2}, {-1, false, 2}, {0, true, 0}};
	for (const Case &c : cases)
	{
		EXPECT_EQ(manipulators.setMode(c.mode), c.accepted) << c.mode;
		EXPECT_EQ(manipulators.mode(), c.now) << c.mode;
	}
	EXPECT_EQ(changed.count(), 2);
	manipulators.shutdown();
	EXPECT_FALSE(manipulators.isInitialized());
}

TEST(VRPresenter, NoHeadsetRuntime)
{
	EXPECT_FALSE(vr::VRPresenter::isVRInitialized());
	vr::VRPresenter presenter(nullptr);
	presenter.pauseRender();
	EXPECT_TRUE(presenter.isRenderPaused());
	presenter.startRender();
	EXPECT_FALSE(presenter.isRenderPaused());
}

#include "TempFolder.h"

#include <zedaraveri/lightbaking/LightBakingToolProgressWidget.h>
#include <zedaraveri/lightbaking/LightBakingToolWatcher.h>
#include <zedaraveri/lightbaking/LightBakingWidget.h>
#include <zedaraveri/manipulators/EditorManipulators.h>
#include <zedaraveri/vr/VRPresenter.h>

#include <Orvanta/BakeLighting.h>
#include <Orvanta/World.h>

#include <QLabel>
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

namespace
{

// A floor with a roof over its middle: a bake of a few slices.
class BakingWorld : public ::testing::Test
{
protected:
	void SetUp() override
	{
		const QString floor = folder.write(QStringLiteral("floor.mesh"),
			R"({"vertices": [-10,-10,0, 10,-10,0, 10,10,0, -10,10,0, 0,0,0], "indices": [0,1,4, 1,2,4, 2,3,4, 3,0,4]})");
		const QString roof = folder.write(
			QStringLiteral("roof.mesh"), R"({"vertices": [-2,-2,1, 2,-2,1, 2,2,1, -2,2,1], "indices": [0,1,2, 0,2,3]})");
		const QString world = folder.write(QStringLiteral("shelter.world"),
			QStringLiteral(R"({"nodes": [{"id": 1, "name": "floor", "type": "mesh", "mesh": "%1"},
				{"id": 2, "name": "roof", "type": "mesh", "mesh": "%2"}]})")
				.arg(floor, roof)
				.toUtf8());
		ASSERT_TRUE(Orvanta::World::load(world.toUtf8().constData()));
	}
	void TearDown() override
	{
		Orvanta::BakeLighting::reset();
		Orvanta::World::reset();
	}

	TempFolder folder;
};

} // namespace

TEST_F(BakingWorld, WatcherFollowsTheEngineBakeToItsEnd)
{
	LightBakingTool::Watcher watcher;
	QSignalSpy status(&watcher, &LightBakingTool::Watcher::onStatusChanged);
	QSignalSpy progress(&watcher, &LightBakingTool::Watcher::onProgressChanged);
	ASSERT_TRUE(Orvanta::BakeLighting::start());
	watcher.doUpdate();
	ASSERT_EQ(status.count(), 1);
	EXPECT_TRUE(status.last().at(0).toBool());

	int last = 0;
	int frames = 0;
	while (Orvanta::BakeLighting::isBaking() && frames < 100)
	{
		Orvanta::BakeLighting::update(2);
		watcher.doUpdate();
		++frames;
		EXPECT_GE(watcher.info().percent, last);
		last = watcher.info().percent;
		if (watcher.isRunning())
		{
			EXPECT_LT(last, 100) << "100 only once finished";
		}
	}
	EXPECT_EQ(frames, 5) << "nine vertices, two a frame";
	EXPECT_FALSE(watcher.isRunning());
	EXPECT_EQ(watcher.info().percent, 100);
	ASSERT_EQ(status.count(), 2);
	EXPECT_FALSE(status.last().at(0).toBool());
	EXPECT_EQ(progress.last().at(0).value<ProgressInfo>().percent, 100);
}

TEST_F(BakingWorld, BakeButtonStartsAndStopsTheEngineBakeAndFollowsItsEnd)
{
	LightBakingWidget widget([] { return Orvanta::String("/cache"); }, nullptr, nullptr);
	QSignalSpy started(&widget, &LightBakingWidget::bakeStartRequested);
	QSignalSpy stopped(&widget, &LightBakingWidget::bakeStopRequested);
	QPushButton *button = widget.startStopButton();
	EXPECT_EQ(widget.cacheDir(), Orvanta::String("/cache"));
	EXPECT_FALSE(widget.isExcluded(nullptr)); // no node test given
	EXPECT_EQ(button->text(), QStringLiteral("Bake Lighting"));

	button->click();
	EXPECT_TRUE(Orvanta::BakeLighting::isBaking());
	EXPECT_TRUE(widget.isBakeRequested());
	EXPECT_EQ(button->text(), QStringLiteral("Stop Baking"));
	EXPECT_EQ(started.count(), 1);
	widget.start_stop_clicked(true); // a second start while baking does nothing
	EXPECT_EQ(started.count(), 1);

	button->click();
	EXPECT_FALSE(Orvanta::BakeLighting::isBaking());
	EXPECT_FALSE(widget.isBakeRequested());
	EXPECT_EQ(button->text(), QStringLiteral("Bake Lighting"));
	widget.start_stop_clicked(false); // a second stop does nothing
	EXPECT_EQ(stopped.count(), 1);

	// A bake that finishes by itself: the button turns back, the state member tells it was started here.
	widget.toggleBaking();
	EXPECT_EQ(button->text(), QStringLiteral("Stop Baking"));
	while (Orvanta::BakeLighting::isBaking())
		Orvanta::BakeLighting::update();
	widget.update();
	EXPECT_EQ(button->text(), QStringLiteral("Bake Lighting"));
	EXPECT_FALSE(button->isChecked());
	EXPECT_TRUE(widget.isBakeRequested());
	widget.updateProgress(ProgressInfo{false, 100});
	EXPECT_EQ(widget.progressBar()->value(), 100);

	// The next press bakes again rather than stopping a bake that is over.
	widget.toggleBaking();
	EXPECT_TRUE(Orvanta::BakeLighting::isBaking());
	EXPECT_EQ(started.count(), 3);
	widget.updateProgress(ProgressInfo{true, 250});
	EXPECT_EQ(widget.progressBar()->value(), 100);
	widget.resetLayout();
	EXPECT_EQ(widget.progressBar()->value(), 0);
}

TEST(LightBakingPanel, WithoutAWorldTheBakeDoesNotStartAndSaysWhy)
{
	Orvanta::World::reset();
	LightBakingWidget widget(nullptr, nullptr, nullptr);
	QSignalSpy started(&widget, &LightBakingWidget::bakeStartRequested);
	widget.startStopButton()->click();
	EXPECT_FALSE(Orvanta::BakeLighting::isBaking());
	EXPECT_FALSE(widget.isBakeRequested());
	EXPECT_EQ(started.count(), 0);
	EXPECT_EQ(widget.startStopButton()->text(), QStringLiteral("Bake Lighting"));
	EXPECT_FALSE(widget.startStopButton()->isChecked());
	EXPECT_EQ(widget.statusLabel()->text(), QStringLiteral("Can't bake lighting: no world is loaded"));
}

// The tool bar's "Light Baking Options" opens this window: it must show the bake's settings.
TEST(LightBakingPanel, ShowsTheEngineBakeSettings)
{
	LightBakingWidget widget(nullptr, nullptr, nullptr);
	const struct
	{
		const char *name;
		int value;
	} settings[] = {
		{"rays_per_vertex", Orvanta::BakeLighting::RAYS_PER_VERTEX},
		{"vertices_per_frame", Orvanta::BakeLighting::VERTICES_PER_FRAME},
	};
	for (const auto &setting : settings)
	{
		const QLabel *field = widget.findChild<QLabel *>(QString::fromLatin1(setting.name));
		ASSERT_NE(field, nullptr) << setting.name;
		EXPECT_EQ(field->text(), QString::number(setting.value)) << setting.name;
	}
}

TEST(LightBakingProgressPanel, ShowsThePercentAndAsksToStop)
{
	LightBakingTool::ProgressWidget panel;
	QSignalSpy stop(&panel, &LightBakingTool::ProgressWidget::onStopPressed);
	EXPECT_EQ(panel.percentLabel()->text(), QStringLiteral("0%"));
	panel.updateProgress(ProgressInfo{true, 42});
	EXPECT_EQ(panel.progressBar()->value(), 42);
	EXPECT_EQ(panel.percentLabel()->text(), QStringLiteral("42%"));
	panel.updateProgress(ProgressInfo{true, -5});
	EXPECT_EQ(panel.percentLabel()->text(), QStringLiteral("0%"));
	EXPECT_EQ(panel.stopButton()->text(), QStringLiteral("Stop Baking"));
	panel.stopButton()->click();
	EXPECT_EQ(stop.count(), 1);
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

#include <build_tool_core/UserOptions.h>
#include <build_tool_core/executor/Executor.h>
#include <build_tool_core/executor/PostProcessingHandler.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>
#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/pre_actions/EditorStopper.h>
#include <build_tool_core/pre_actions/EditorStopperActionFactory.h>

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/engine/LoopState.h>

#include "pipeline_testing/PipelineFakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace pipeline_testing;

namespace
{

class EditorStopperTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		logic = std::make_unique<EditorLogic>(nullptr);
		depr::g.editorLogic = logic.get();
		state_before = engine::LoopState::getState();
	}
	void TearDown() override { depr::g.editorLogic = nullptr; }

	bool paused() const { return engine::LoopState::getState() == 0 && logic->signalsBlocked(); }
	bool resumed() const { return engine::LoopState::getState() == state_before && !logic->signalsBlocked(); }

	std::unique_ptr<EditorLogic> logic;
	int state_before = 0;
};

TEST_F(EditorStopperTest, PausesTheEditorUntilThePostOperationsRun)
{
	ASSERT_NE(state_before, 0);
	build::EditorStopper stopper;
	EXPECT_EQ(stopper.priority(), 100);
	RecordingListener listener;
	build::PostProcessingHandler queue;
	EXPECT_TRUE(stopper.run(&listener, &queue));
	EXPECT_TRUE(paused());
	EXPECT_EQ(listener.descriptions(), QStringList{"Pausing Editor modules."});
	EXPECT_EQ(listener.values(), (QVector<QPair<int, int>>{{1, 1}}));
	EXPECT_EQ(queue.size(), 1);
	queue.run_all();
	EXPECT_TRUE(resumed());
}

// A pre-action that fails, noting whether the editor was paused while it ran.
class FailingWhilePaused : public build::PreAction
{
public:
	explicit FailingWhilePaused(bool &paused) : paused_(paused) {}
	bool run(core::ProgressListener *, build::PostOperationQueue *) override
	{
		paused_ = engine::LoopState::getState() == 0 && depr::g.editorLogic->signalsBlocked();
		return false;
	}

private:
	bool &paused_;
};

TEST_F(EditorStopperTest, AFailingLaterPreActionStillResumesTheEditor)
{
	EventLog log = std::make_shared<QStringList>();
	build::UserOptions options;
	build::BuildPaths paths;
	build::RequiredBinaries binaries;
	for (int build_number = 0; build_number < 2; ++build_number)
	{
		bool paused_while_failing = false;
		build::PreActionList actions;
		actions.push_back(std::make_unique<FailingWhilePaused>(paused_while_failing));
		actions.push_back(build::EditorStopperActionFactory().create({options, paths, binaries, nullptr}));
		std::stable_sort(actions.begin(), actions.end(), [](const auto &a, const auto &b) { return a->priority() > b->priority(); });
		build::FilesSourceList sources;
		sources.push_back(std::make_unique<FakeSource>(log, "engine", build::FileList{}));
		auto executor = build::make_executor(std::move(actions), std::move(sources), {}, std::make_unique<FakeCopier>(log));
		RecordingListener listener;
		EXPECT_FALSE(executor->run(&listener));
		EXPECT_TRUE(paused_while_failing) << build_number;
		// Each pause is undone exactly once, so the loop runs again after every build.
		EXPECT_TRUE(resumed()) << build_number;
		EXPECT_TRUE(log->isEmpty());
	}
}

} // namespace

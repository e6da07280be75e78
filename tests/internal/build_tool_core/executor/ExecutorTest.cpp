#include <build_tool_core/executor/ActionCombiner.h>
#include <build_tool_core/executor/Executor.h>
#include <build_tool_core/executor/PostProcessingHandler.h>

#include "QtMessages.h"
#include "pipeline_testing/PipelineFakes.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <QFile>

using namespace pipeline_testing;
using build::FileList;

namespace
{

const QString post_processing = QStringLiteral("Post-processing...");

// An existing file, so the source combiner keeps the entries: the test program itself (the source
// file's name may be relative to the build folder, which is not where the test runs).
QString existing_file()
{
	return QCoreApplication::applicationFilePath();
}

struct ExecutorParts
{
	EventLog log = std::make_shared<QStringList>();
	build::PreActionList pre_actions;
	build::FilesSourceList sources;
	FakeCopier *copier = nullptr;
	FakeSource *source = nullptr;

	std::unique_ptr<build::Executor> make(bool copy_result = true)
	{
		auto copy = std::make_unique<FakeCopier>(log, copy_result);
		copier = copy.get();
		if (sources.empty())
		{
			auto fake = std::make_unique<FakeSource>(log, QStringLiteral("engine"), FileList{{existing_file(), "bin/a"}});
			source = fake.get();
			sources.push_back(std::move(fake));
		}
		return build::make_executor(std::move(pre_actions), std::move(sources), {}, std::move(copy));
	}
};

TEST(ActionCombiner, StopsAtTheFirstFailureAndSharesTheProgress)
{
	EventLog log = std::make_shared<QStringList>();
	build::PreActionList actions;
	actions.push_back(std::make_unique<FakePreAction>(log, "a"));
	actions.push_back(std::make_unique<FakePreAction>(log, "b", 0, false));
	actions.push_back(std::make_unique<FakePreAction>(log, "c"));
	build::ActionCombiner combiner(std::move(actions));
	RecordingListener listener;
	build::PostProcessingHandler queue;
	EXPECT_FALSE(combiner.run(&listener, &queue));
	EXPECT_EQ(*log, (QStringList{"run a", "run b"}));
	EXPECT_EQ(listener.values(), (QVector<QPair<int, int>>{{3, 1}}));
	EXPECT_EQ(queue.size(), 2);
}

TEST(ActionCombiner, EndsWithAllOfAll)
{
	EventLog log = std::make_shared<QStringList>();
	build::PreActionList actions;
	actions.push_back(std::make_unique<FakePreAction>(log, "a"));
	actions.push_back(std::make_unique<FakePreAction>(log, "b"));
	build::ActionCombiner combiner(std::move(actions));
	RecordingListener listener;
	build::PostProcessingHandler queue;
	EXPECT_TRUE(combiner.run(&listener, &queue));
	EXPECT_EQ(listener.values(), (QVector<QPair<int, int>>{{2, 1}, {2, 2}, {2, 2}}));
}

TEST(Executor, ASuccessfulBuildWalksTheWholeScale)
{
	ExecutorParts parts;
	parts.pre_actions.push_back(std::make_unique<FakePreAction>(parts.log, "stop"));
	auto executor = parts.make();
	ASSERT_TRUE(executor);
	RecordingListener listener;
	EXPECT_TRUE(executor->run(&listener));
	EXPECT_EQ(listener.steps(), (QVector<int>{20, 55, 99, 100}));
	EXPECT_EQ(listener.values().last(), qMakePair(100, 100));
	EXPECT_EQ(listener.descriptions().last(), post_processing);
	EXPECT_EQ(*parts.log, (QStringList{"run stop", "collect engine", "copy 1", "post stop"}));
	EXPECT_EQ(parts.copier->copied, (FileList{{existing_file(), "bin/a"}}));
}

TEST(Executor, ReportsOfHalfAStageLandInTheirShare)
{
	EventLog log = std::make_shared<QStringList>();
	auto source = std::make_unique<FakeSource>(log, "engine", FileList{});
	auto copier = std::make_unique<FakeCopier>(log);
	source->report_ = [](core::ProgressListener *listener) { listener->setValue(2, 1); };
	copier->report_ = [](core::ProgressListener *listener) { listener->setValue(2, 1); };
	build::Executor executor(std::make_unique<build::ActionCombiner>(build::PreActionList{}), std::move(source),
		std::move(copier));
	RecordingListener listener;
	EXPECT_TRUE(executor.run(&listener));
	EXPECT_EQ(listener.steps(), (QVector<int>{20, 37, 55, 77, 99, 100}));
}

TEST(Executor, AFailingPreActionStopsTheBuildButRunsThePostOperations)
{
	ExecutorParts parts;
	parts.pre_actions.push_back(std::make_unique<FakePreAction>(parts.log, "stop editor"));
	parts.pre_actions.push_back(std::make_unique<FakePreAction>(parts.log, "remove folder", 0, false));
	parts.pre_actions.push_back(std::make_unique<FakePreAction>(parts.log, "shaders"));
	auto executor = parts.make();
	RecordingListener listener;
	EXPECT_FALSE(executor->run(&listener));
	EXPECT_EQ(*parts.log, (QStringList{"run stop editor", "run remove folder", "post remove folder", "post stop editor"}));
	EXPECT_EQ(listener.descriptions().last(), post_processing);
	EXPECT_FALSE(listener.values().contains(qMakePair(100, 100)));
}

TEST(Executor, AFailingStageOrFinalReportFailsTheBuild)
{
	{
		ExecutorParts parts;
		parts.sources.push_back(std::make_unique<FakeSource>(parts.log, "engine", FileList{}, false));
		auto executor = parts.make();
		RecordingListener listener;
		EXPECT_FALSE(executor->run(&listener));
		EXPECT_EQ(*parts.log, (QStringList{"collect engine"}));
	}
	{
		ExecutorParts parts;
		auto executor = parts.make(false);
		RecordingListener listener;
		EXPECT_FALSE(executor->run(&listener));
		EXPECT_FALSE(listener.values().contains(qMakePair(100, 100)));
	}
	{
		// A cancel that arrives with the last report still fails a complete copy.
		struct CancelAtTheEnd : RecordingListener
		{
			bool setValue(int maximum, int value) override
			{
				RecordingListener::setValue(maximum, value);
				return value < 100;
			}
		};
		ExecutorParts parts;
		auto executor = parts.make();
		CancelAtTheEnd listener;
		EXPECT_FALSE(executor->run(&listener));
		EXPECT_EQ(parts.log->last(), "copy 1");
	}
}

TEST(Executor, ASourceThatAddsNothingSucceeds)
{
	ExecutorParts parts;
	parts.sources.push_back(std::make_unique<FakeSource>(parts.log, "empty", FileList{}));
	auto executor = parts.make();
	RecordingListener listener;
	EXPECT_TRUE(executor->run(&listener));
	EXPECT_TRUE(parts.copier->copied.isEmpty());
}

TEST(MakeExecutor, NeedsACopierFirstThenAProjectSource)
{
	const QString no_copier = QStringLiteral("[Build Tool] Can't create Executor (no FilesCopier found).");
	const QString no_source = QStringLiteral("[Build Tool] Can't create Executor (no FilesSource found).");
	{
		QtMessages messages;
		EXPECT_FALSE(build::make_executor({}, {}, {}, nullptr));
		EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{no_copier});
	}
	{
		QtMessages messages;
		build::FilesSourceList user;
		user.push_back(std::make_unique<FakeSource>(nullptr, "user", FileList{}));
		EXPECT_FALSE(build::make_executor({}, {}, std::move(user), std::make_unique<FakeCopier>(nullptr)));
		EXPECT_EQ(messages.of(QtCriticalMsg), QStringList{no_source});
	}
	{
		QtMessages messages;
		build::FilesSourceList project;
		project.push_back(std::make_unique<FakeSource>(nullptr, "engine", FileList{}));
		EXPECT_TRUE(build::make_executor({}, std::move(project), {}, std::make_unique<FakeCopier>(nullptr)));
		EXPECT_TRUE(messages.of(QtCriticalMsg).isEmpty());
	}
}

} // namespace

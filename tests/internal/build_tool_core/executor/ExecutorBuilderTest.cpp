#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/executor/ExecutorBuilder.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>

#include "pipeline_testing/PipelineFakes.h"

#include <gtest/gtest.h>

using namespace pipeline_testing;
using build::BuildEnvironment;

namespace
{

build::EngineInfo engine_info()
{
	build::EngineInfo engine;
	engine.binaries_path = QStringLiteral("/opt/editor/bin/");
	engine.data_path = QStringLiteral("/projects/demo/data/");
	engine.reported_dir = QStringLiteral("/cache/shaders/");
	engine.reported_path = QStringLiteral("/cache/engine.cache");
	return engine;
}

std::shared_ptr<PreActionFactory> pre_action(EventLog log, const char *name, int priority)
{
	return std::make_shared<PreActionFactory>([log, name, priority](const BuildEnvironment &) {
		return std::make_unique<FakePreAction>(log, QString::fromLatin1(name), priority);
	});
}

QStringList names(const build::PreActionList &actions)
{
	QStringList result;
	for (const auto &action : actions)
		result.append(static_cast<FakePreAction *>(action.get())->name());
	return result;
}

TEST(ExecutorBuilder, SortsPreActionsByPriorityKeepingTheRegistrationOrderOfEqualOnes)
{
	EventLog log = std::make_shared<QStringList>();
	build::UserOptions options;
	build::ExecutorBuilder builder(options, engine_info(), nullptr);
	// The build tool registers its own first; the window's presenter adds the editor stopper later.
	builder.add_pre_action_factory(pre_action(log, "OutputDirRemover", 0));
	builder.add_pre_action_factory(pre_action(log, "PrecompileShaders", -1));
	builder.add_pre_action_factory(pre_action(log, "EditorStopper", 100));
	builder.add_pre_action_factory(pre_action(log, "CSBuilder", 0));
	const build::BuildParts parts = builder.create_parts();
	EXPECT_EQ(names(parts.pre_actions), (QStringList{"EditorStopper", "OutputDirRemover", "CSBuilder", "PrecompileShaders"}));
}

TEST(ExecutorBuilder, ADecliningFactoryLeavesNoTrace)
{
	build::UserOptions options;
	build::ExecutorBuilder builder(options, engine_info(), nullptr);
	int asked = 0;
	const auto decline_source = std::make_shared<SourceFactory>([&asked](const BuildEnvironment &) {
		++asked;
		return nullptr;
	});
	builder.add_pre_action_factory(std::make_shared<PreActionFactory>([&asked](const BuildEnvironment &) {
		++asked;
		return nullptr;
	}));
	builder.add_files_source_factory(decline_source);
	builder.add_user_files_source_factory(decline_source);
	const build::BuildParts parts = builder.create_parts();
	EXPECT_EQ(asked, 3);
	EXPECT_TRUE(parts.pre_actions.empty());
	EXPECT_TRUE(parts.project_sources.empty());
	EXPECT_TRUE(parts.user_sources.empty());
	EXPECT_FALSE(parts.copier);
}

TEST(ExecutorBuilder, FactoriesSeeTheBuildersOwnSnapshot)
{
	build::UserOptions options;
	options.path = QStringLiteral("/builds/Demo/");
	options.config = build::BuildConfiguration::Release;
	build::ProjectInfo project;
	project.name = QStringLiteral("Demo");
	build::ExecutorBuilder builder(options, engine_info(), &project);
	// Later edits of the window's options do not reach the build.
	options.path = QStringLiteral("/elsewhere/");
	project.name = QStringLiteral("Other");

	QString seen_path;
	QString seen_project;
	build::BuildPaths seen_paths;
	build::RequiredBinaries seen_binaries;
	builder.add_files_source_factory(std::make_shared<SourceFactory>([&](const BuildEnvironment &env) {
		seen_path = env.options.path;
		seen_project = env.project ? env.project->name : QStringLiteral("none");
		seen_paths = env.paths;
		seen_binaries = env.binaries;
		return std::make_unique<FakeSource>(nullptr, "engine", build::FileList{});
	}));
	const build::BuildParts parts = builder.create_parts();
	EXPECT_EQ(parts.project_sources.size(), 1u);
	EXPECT_EQ(seen_path, "/builds/Demo/");
	EXPECT_EQ(seen_project, "Demo");
	// Without a usable SDK the engine's own binaries are used.
	EXPECT_EQ(seen_paths.bin_path, "/opt/editor/bin/");
	EXPECT_EQ(seen_paths.engine_path_1, "/opt/editor/bin/");
	EXPECT_EQ(seen_paths.engine_path_2, "/projects/demo/data/");
	EXPECT_EQ(seen_paths.engine_path_3, "/cache/shaders/");
	EXPECT_EQ(seen_paths.engine_path_4, "/cache/engine.cache");
	EXPECT_EQ(seen_paths.development_bin_path, "");
	EXPECT_EQ(seen_paths.bin_dir, "bin/");
	EXPECT_EQ(seen_paths.data_dir, "data/");
	EXPECT_EQ(seen_binaries, (build::RequiredBinaries{true, false, false}));
}

TEST(ExecutorBuilder, TheLastCopierFactoryWins)
{
	build::UserOptions options;
	build::ExecutorBuilder builder(options, engine_info(), nullptr);
	EventLog first = std::make_shared<QStringList>();
	EventLog second = std::make_shared<QStringList>();
	builder.set_files_copier_factory(std::make_shared<CopierFactory>(
		[first](const BuildEnvironment &) { return std::make_unique<FakeCopier>(first); }));
	builder.set_files_copier_factory(std::make_shared<CopierFactory>(
		[second](const BuildEnvironment &) { return std::make_unique<FakeCopier>(second); }));
	build::BuildParts parts = builder.create_parts();
	ASSERT_TRUE(parts.copier);
	RecordingListener listener;
	parts.copier->copy({}, &listener, nullptr);
	EXPECT_TRUE(first->isEmpty());
	EXPECT_EQ(*second, QStringList{"copy 0"});
}

} // namespace

#include <build_tool_core/UserOptions.h>
#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/executor/PostProcessingHandler.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>
#include <build_tool_core/pre_actions/MaterialCompiler.h>
#include <build_tool_core/pre_actions/PrecompileShaders.h>
#include <build_tool_core/pre_actions/PrecompileShadersPreActionFactory.h>

#include "TempFolder.h"
#include "pipeline_testing/PipelineFakes.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>
#include <Orvanta/OGUID.h>

#include <gtest/gtest.h>

using namespace pipeline_testing;

namespace
{

// Materials that record what was done to them. Every call advances the clock by `step_us`, and a
// shader cache keeps the engine "compiling" for `compile_polls` polls.
class FakeMaterials : public build::MaterialCompiler
{
public:
	explicit FakeMaterials(int count) : count(count) {}
	int material_count() override { return count; }
	void create_render_materials(int index) override
	{
		EXPECT_LT(index, count);
		calls.append(QStringLiteral("render %1").arg(index));
		after_call();
	}
	void create_shader_cache(int index) override
	{
		EXPECT_LT(index, count);
		calls.append(QStringLiteral("cache %1").arg(index));
		compiling = compile_polls;
		after_call();
	}
	bool is_shaders_compiling() override
	{
		if (compiling > 0)
		{
			--compiling;
			if (on_compiling)
				on_compiling();
			return true;
		}
		return false;
	}
	void flush_shaders_compiling() override { calls.append(QStringLiteral("flush")); }
	qint64 time_us() override { return clock += step_us; }

	int count;
	qint64 clock = 0;
	qint64 step_us = 0;
	int compile_polls = 0;
	int compiling = 0;
	// Materials that disappear after this many calls.
	int shrink_after = -1;
	std::function<void()> on_compiling;
	QStringList calls;

private:
	void after_call()
	{
		if (shrink_after >= 0 && calls.size() >= shrink_after)
			count = 1;
	}
};

QStringList expected_calls(int count)
{
	QStringList calls;
	for (int i = 0; i < count; ++i)
		calls << QStringLiteral("render %1").arg(i);
	for (int i = 0; i < count; ++i)
		calls << QStringLiteral("cache %1").arg(i);
	return calls << QStringLiteral("flush");
}

TEST(PrecompileShaders, WithoutMaterialsOnlyFlushes)
{
	auto materials = std::make_shared<FakeMaterials>(0);
	build::PrecompileShaders shaders(materials);
	EXPECT_EQ(shaders.priority(), -1);
	RecordingListener listener;
	EXPECT_TRUE(shaders.run(&listener, nullptr));
	EXPECT_TRUE(listener.descriptions().isEmpty());
	EXPECT_EQ(materials->calls, QStringList{"flush"});
	EXPECT_EQ(listener.values(), (QVector<QPair<int, int>>{{100, 100}}));
}

TEST(PrecompileShaders, EveryMaterialIsProcessedOnceWhateverTheBatchSize)
{
	const struct
	{
		const char *name;
		qint64 step_us;
		int compile_polls;
	} cases[] = {
		{"all in one batch", 1, 0},
		{"one material per batch", 20000, 0},
		{"compiling ends every batch", 1, 3},
	};
	for (const auto &c : cases)
	{
		auto materials = std::make_shared<FakeMaterials>(7);
		materials->step_us = c.step_us;
		materials->compile_polls = c.compile_polls;
		build::PrecompileShaders shaders(materials);
		RecordingListener listener;
		EXPECT_TRUE(shaders.run(&listener, nullptr)) << c.name;
		EXPECT_EQ(materials->calls, expected_calls(7)) << c.name;
		EXPECT_EQ(listener.values().last(), qMakePair(100, 100)) << c.name;
	}
}

TEST(PrecompileShaders, ReportsBothStagesInPercent)
{
	auto materials = std::make_shared<FakeMaterials>(4);
	materials->step_us = 20000;
	build::PrecompileShaders shaders(materials);
	RecordingListener listener;
	EXPECT_TRUE(shaders.run(&listener, nullptr));
	EXPECT_EQ(listener.descriptions(), (QStringList{"Create Materials - 0%.", "Create Materials - 2%.", "Create Materials - 5%.",
		"Create Materials - 7%.", "Shaders compilation - 10%.", "Shaders compilation - 32%.", "Shaders compilation - 55%.",
		"Shaders compilation - 77%."}));
	EXPECT_EQ(listener.steps(), (QVector<int>{0, 2, 5, 7, 10, 32, 55, 77, 100}));
}

TEST(PrecompileShaders, MaterialsThatGoAwayAreNotAskedFor)
{
	auto materials = std::make_shared<FakeMaterials>(5);
	materials->shrink_after = 2;
	build::PrecompileShaders shaders(materials);
	RecordingListener listener;
	EXPECT_TRUE(shaders.run(&listener, nullptr));
	EXPECT_EQ(materials->calls, (QStringList{"render 0", "render 1", "cache 0", "flush"}));
}

TEST(PrecompileShaders, ACancelWhileCompilingEndsWithoutAFlush)
{
	auto materials = std::make_shared<FakeMaterials>(3);
	materials->compile_polls = 1000000;
	RecordingListener listener;
	materials->on_compiling = [&listener] { listener.interrupted = true; };
	build::PrecompileShaders shaders(materials);
	EXPECT_FALSE(shaders.run(&listener, nullptr));
	EXPECT_FALSE(materials->calls.contains("flush"));
	EXPECT_EQ(materials->calls.filter("cache").size(), 1);
}

TEST(PrecompileShadersPreActionFactory, DeclinesWhenTheOptionIsOff)
{
	build::UserOptions options;
	build::BuildPaths paths;
	build::RequiredBinaries binaries;
	build::PrecompileShadersPreActionFactory factory(std::make_shared<FakeMaterials>(0));
	options.precompile = false;
	EXPECT_FALSE(factory.create({options, paths, binaries, nullptr}));
	options.precompile = true;
	EXPECT_TRUE(factory.create({options, paths, binaries, nullptr}));
	// No project is mounted: nothing to compile, so the step only reports.
	RecordingListener listener;
	EXPECT_TRUE(build::PrecompileShadersPreActionFactory().create({options, paths, binaries, nullptr})->run(&listener, nullptr));
}

// The engine's own materials: every material file of the project is counted and prepared.
TEST(PrecompileShaders, TheEngineMaterialsOfASmallProjectArePrepared)
{
	TempFolder folder;
	Orvanta::FileSystem::setDataPath(folder.path().toUtf8().constData());
	const char *const files[] = {"a.mat", "b/b.mat", "c.mat"};
	for (const char *file : files)
	{
		folder.write(QString::fromLatin1(file), R"({"parameters": {"albedo_color": [1, 0, 0, 1]}})");
		ASSERT_TRUE(Orvanta::FileSystem::addGUID(file, Orvanta::OGUID::generate()));
	}
	folder.write("notes.txt", "not a material");
	ASSERT_TRUE(Orvanta::FileSystem::addGUID("notes.txt", Orvanta::OGUID::generate()));

	const std::shared_ptr<build::MaterialCompiler> compiler = build::engine_material_compiler();
	EXPECT_EQ(compiler->material_count(), 3);
	build::PrecompileShaders shaders(compiler);
	RecordingListener listener;
	EXPECT_TRUE(shaders.run(&listener, nullptr));
	EXPECT_TRUE(listener.descriptions().contains("Shaders compilation - 10%."));
	EXPECT_EQ(listener.values().last(), qMakePair(100, 100));
	EXPECT_FALSE(Orvanta::Materials::isShadersCompiling());
	for (const char *file : files)
	{
		const Orvanta::Ptr<Orvanta::Material> material = Orvanta::Materials::findMaterial(
			Orvanta::FileSystem::guidToPath(Orvanta::FileSystem::getGUID(file)).get());
		ASSERT_TRUE(material) << file;
		EXPECT_TRUE(material->isPrepared()) << file;
	}
	Orvanta::Materials::shutdown();
	Orvanta::FileSystem::setDataPath("");
}

} // namespace

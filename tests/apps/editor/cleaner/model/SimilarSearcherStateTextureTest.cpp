#include "cleaner/model/SimilarSearcher.h"

#include "LogLines.h"
#include "SimilarGroupNames.h"
#include "TestProject.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/engine/EngineFileSystem.h>
#include <zedaraveri/tbb/Queue.h>

#include <Orvanta/FileSystem.h>

#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// A project of textures that the engine's file system knows, as start-up leaves it: four pictures
// (two of them one red), a black one and a file that is no picture at all.
class SimilarTextures : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.writePng("textures/red_a.png", 8, 8, Qt::red);
		project.writePng("textures/red_b.png", 8, 8, Qt::red);
		project.writePng("textures/blue.png", 12, 6, Qt::blue);
		project.writePng("textures/black.png", 8, 8, Qt::black);
		project.write("textures/broken.png", "not a picture at all");
		Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
		assets = project.open(nullptr, &engineFiles);
		ASSERT_TRUE(assets);
		ASSERT_EQ(assets->asset(project.path("textures/broken.png")).type(), as::ASSET_TYPE_TEXTURE);
	}
	void TearDown() override
	{
		if (assets)
			assets->shutdown();
		assets.reset();
		Orvanta::FileSystem::setDataPath("");
	}

	std::vector<std::string> names(const cleaner::GuidGroups &groups) const { return groupNames(*assets, groups); }
	Orvanta::OGUID of(const QString &relative) const { return assets->asset(project.path(relative)).guid(); }

	TestProject project;
	engine::EngineFileSystem engineFiles;
	std::unique_ptr<as::AssetManager> assets;
	tbb::Queue queue;
};

TEST_F(SimilarTextures, IdenticalPicturesGroupAndABrokenOneJoinsNothing)
{
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	cleaner::SimilarSearcher searcher(assets.get(), &queue);
	int finished = 0;
	QObject::connect(&searcher, &cleaner::SimilarSearcher::finished, [&finished] { ++finished; });
	searcher.setEnabled({false, true});

	for (int search = 1; search <= 2; ++search)
	{
		finished = 0;
		searcher.start();
		for (int tick = 0; tick < 50 && finished == 0; ++tick)
		{
			searcher.next_state();
			ASSERT_TRUE(QTest::qWaitFor([&searcher] { return searcher.states()[1]->pending() == 0; }, 20000));
		}
		ASSERT_EQ(finished, 1) << search;
		EXPECT_EQ(names(searcher.results()), (std::vector<std::string>{"black", "blue", "red_a red_b"}))
			<< search;
		int aboutBroken = 0;
		for (const QString &line : warnings.lines())
			aboutBroken += line.contains("broken.png") ? 1 : 0;
		EXPECT_EQ(aboutBroken, search) << "one line per search";
	}
	EXPECT_EQ(searcher.similarityOf(of("textures/red_a.png"), of("textures/red_b.png")), 100.0);
	EXPECT_EQ(searcher.similarityOf(of("textures/broken.png"), of("textures/black.png")), 0.0);
}

} // namespace

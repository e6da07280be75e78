#include "AssetReplacementProject.h"

#include <zedaraveri/as/PipelineAction.h>

namespace
{

TEST_F(AssetReplacement, RunsTheReplacementAndReopensTheWorld)
{
	std::vector<std::string> events;
	const int listener = Orvanta::Log::addListener([&events](Orvanta::Log::Level, const char *text) {
		if (std::string(text).rfind("[Asset Replacer] ", 0) == 0)
			events.push_back(text);
	});
	QObject::connect(assets, &as::AssetManager::end, [&events] { events.push_back("end"); });
	QObject::connect(worlds, &WorldControls::worldOpened, [&events] { events.push_back("opened"); });
	QObject::connect(worlds, &WorldControls::worldClosed, [&events] { events.push_back("closed"); });

	// Nothing uses c.png: the job changes nothing and the world comes back as the job ends.
	{
		const auto answers = answer(b, 0);
		presenter->replace_asset_links({c.guid()});
		EXPECT_EQ(std::count(events.begin(), events.end(), "closed"), 1);
		ASSERT_TRUE(wait_until([&events] { return std::count(events.begin(), events.end(), "opened") == 1; }));
		ASSERT_TRUE(wait_until([] { return core::ProgressDialog::current() == nullptr; }));
		EXPECT_EQ(read("materials/stone.mat"), material_text);
		for (const std::string &event : events)
			EXPECT_TRUE(event == "end" || event == "closed" || event == "opened") << event;
	}

	// a.png by b.png: the material changes, is reimported, and the first end opens the world once.
	events.clear();
	QSignalSpy pipelines(assets, &as::AssetManager::pipelineStarted);
	{
		const auto answers = answer(b, 0);
		presenter->replace_asset_links({a.guid()});
		ASSERT_EQ(questions.size(), 2u);
		EXPECT_EQ(questions[1].title, "Replace Asset Links");
		EXPECT_EQ(questions[1].text,
			"Selected asset(s) will be permanently replaced in all other assets using them in this project.\nAre you "
			"sure you want to continue?\nYou cannot undo this action.");
		EXPECT_EQ(questions[1].buttonTexts, QStringList({"Replace", "Cancel"}));
	}
	ASSERT_TRUE(wait_until([this] { return worlds->getWorldAssetGUID() == world; }));
	ASSERT_TRUE(wait_until([] { return core::ProgressDialog::current() == nullptr; }));
	assets->rescan();
	assets->waitForScan();
	QCoreApplication::processEvents();
	EXPECT_EQ(read("materials/stone.mat"),
		"{\"format\": 1, \"textures\": {\"albedo\": \"" + ref(b.findPRuntime().guid()) + "\"}}");
	const auto changed = std::find(events.begin(), events.end(), changed_line);
	ASSERT_NE(changed, events.end());
	EXPECT_EQ(std::count(events.begin(), changed, "closed"), 1);
	const auto opened = std::find(changed, events.end(), "opened");
	ASSERT_NE(opened, events.end());
	EXPECT_EQ(std::find(changed, opened, "end"), opened - 1) << "opened at the first end after the changes";
	EXPECT_EQ(std::count(events.begin(), events.end(), "opened"), 1) << "a later end opens nothing";
	// Reimported although its import parameters are the importer's defaults.
	QStringList reimported;
	for (const QList<QVariant> &pipeline : pipelines)
		if (pipeline.at(0).toInt() == as::PIPELINE_REIMPORT)
			reimported.append(pipeline.at(1).toString());
	EXPECT_EQ(reimported, QStringList({folder.file("project/data/materials/stone.mat")}));

	// b.png by c.png while the world's asset goes away: nothing to open afterwards.
	events.clear();
	const int from = int(lines.size());
	{
		const QMetaObject::Connection removal = QObject::connect(depr::g.editorLogic, &EditorLogic::onWorldShutdown,
			[this] { QFile::remove(folder.file("project/data/worlds/meadow.world")); });
		const auto answers = answer(c, 0);
		presenter->replace_asset_links({b.guid()});
		QObject::disconnect(removal);
	}
	assets->rescan();
	assets->waitForScan();
	ASSERT_FALSE(assets->hasAsset(world));
	ASSERT_TRUE(wait_until([&events] { return std::count(events.begin(), events.end(), changed_line) == 1; }));
	ASSERT_TRUE(wait_until([&events] { return std::count(events.begin(), events.end(), "end") >= 2; }));
	EXPECT_EQ(std::count(events.begin(), events.end(), "opened"), 0);
	EXPECT_TRUE(worlds->getWorldAssetGUID().isEmpty());
	EXPECT_EQ(line_index("Cannot open world", from), -1) << "not even tried";
	EXPECT_EQ(line_index("Can't load world", from), -1) << "not even tried";
	Orvanta::Log::removeListener(listener);
}

// The editor on a copy of the sample project with its world open.
class SampleReplacement : public PresenterFixture
{
protected:
	void SetUp() override
	{
		PresenterFixture::SetUp();
		copy_data(QStringLiteral(SAMPLE_DATA_DIR));
		ASSERT_TRUE(start());
		assets = presenter->asset_manager();
		worlds = depr::g.worldControls;
		ASSERT_TRUE(assets && worlds);
		world = assets->asset(QStringLiteral("meadow.world")).guid();
		ASSERT_TRUE(worlds->openWorld(world));
	}

	as::AssetManager *assets = nullptr;
	WorldControls *worlds = nullptr;
	Orvanta::OGUID world;
};

TEST_F(SampleReplacement, ReplacesATextureOfTheSampleProject)
{
	const as::Asset grass = assets->asset(QStringLiteral("textures/grass.png"));
	const as::Asset pebbles = assets->asset(QStringLiteral("textures/pebbles.png"));
	ASSERT_TRUE(grass.hasPRuntime() && pebbles.hasPRuntime());
	const QByteArray stone = folder.read("project/data/materials/stone.mat");
	QSignalSpy closed(worlds, &WorldControls::worldClosed);
	{
		Dialogs::Functions answers;
		answers.browseAsset = [&pebbles](const Dialogs::AssetCallback &callback, std::shared_ptr<as::Filter>,
								  const QString &, const Orvanta::OGUID &, bool) {
			callback(pebbles.guid(), pebbles.findPRuntime().guid());
		};
		answers.message = [](const Dialogs::Message &) { return 0; };
		const Dialogs::Override answering(answers);
		presenter->replace_asset_links({grass.guid()});
	}
	EXPECT_EQ(closed.count(), 1);
	ASSERT_TRUE(wait_until([this] { return worlds->getWorldAssetGUID() == world; }));
	const QByteArray material = folder.read("project/data/materials/grass.mat");
	EXPECT_TRUE(material.contains(as::guidToReference(pebbles.findPRuntime().guid()).toLatin1()));
	EXPECT_FALSE(material.contains(as::guidToReference(grass.findPRuntime().guid()).toLatin1()));
	EXPECT_EQ(folder.read("project/data/materials/stone.mat"), stone);
	EXPECT_NE(line_index("[Asset Replacer] \"materials/grass.mat\" has been changed."), -1);
	EXPECT_EQ(line_index("[Asset Replacer] \"", line_index("[Asset Replacer] \"materials/grass.mat\"") + 1), -1)
		<< "one changed asset";
}

} // namespace

#include "TestProject.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/Filter.h>
#include <zedaraveri/nodes/AssetChooser.h>

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

// Takes only generated runtimes, never an asset's own GUID.
class RuntimesOnlyFilter : public as::AssetFilter
{
public:
	RuntimesOnlyFilter(const as::AssetManager &assets)
		: as::AssetFilter({})
		, assets_(assets)
	{
	}
	bool isAcceptableAsset(const Orvanta::OGUID &guid, int) const override { return !assets_.hasAsset(guid); }

private:
	const as::AssetManager &assets_;
};

// Offers the files under one folder, by path.
class FolderFilter : public as::Filter
{
public:
	bool isFiltered(const QString &path) const override { return path.contains("/worlds/"); }
};

class AssetChooserTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.writePng("textures/grass.png", 2, 2, Qt::green);
		project.writePng("textures/rock.png", 2, 2, Qt::gray);
		project.write("worlds/meadow.world", "{\"format\": 1, \"nodes\": []}");
		assets = project.open();
		ASSERT_NE(assets, nullptr);
		grass = assets->asset(QStringLiteral("textures/grass.png"));
		ASSERT_TRUE(grass.hasPRuntime());
	}
	void TearDown() override
	{
		if (assets)
			assets->shutdown();
	}

	static QStringList visibleRows(const nodes::AssetChooser &chooser)
	{
		const auto *list = chooser.findChild<QListWidget *>(QStringLiteral("assets"));
		QStringList rows;
		for (int i = 0; i < list->count(); ++i)
			if (!list->item(i)->isHidden())
				rows << list->item(i)->text();
		return rows;
	}

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	as::Asset grass;
};

TEST_F(AssetChooserTest, OffersWhatTheFilterTakes)
{
	const QString grassRuntime = "textures/grass.png > " + grass.findPRuntime().name();
	const QString rockRuntime =
		"textures/rock.png > " + assets->asset(QStringLiteral("textures/rock.png")).findPRuntime().name();
	struct Case
	{
		const char *name;
		std::shared_ptr<as::Filter> filter;
		bool runtimes;
		QStringList rows;
	};
	const Case cases[] = {
		{"textures", as::AssetFilter::create({as::ASSET_TYPE_TEXTURE}), false,
			{"textures/grass.png", "textures/rock.png"}},
		{"textures and worlds", as::AssetFilter::create({as::ASSET_TYPE_WORLD, as::ASSET_TYPE_TEXTURE}), false,
			{"textures/grass.png", "textures/rock.png", "worlds/meadow.world"}},
		{"any type", as::AssetFilter::create({}), false,
			{"textures/grass.png", "textures/rock.png", "worlds/meadow.world"}},
		{"no filter", nullptr, false, {"textures/grass.png", "textures/rock.png", "worlds/meadow.world"}},
		{"a type nothing has", as::AssetFilter::create({as::ASSET_TYPE_TRACK}), false, {}},
		{"textures with runtimes", as::AssetFilter::create({as::ASSET_TYPE_TEXTURE}), true,
			{"textures/grass.png", grassRuntime, "textures/rock.png", rockRuntime}},
		{"runtimes only", std::make_shared<RuntimesOnlyFilter>(*assets), true, {grassRuntime, rockRuntime}},
		{"by path", std::make_shared<FolderFilter>(), false, {"worlds/meadow.world"}},
	};
	for (const Case &c : cases)
	{
		nodes::AssetChooser chooser(*assets, c.filter, c.runtimes);
		EXPECT_EQ(visibleRows(chooser), c.rows) << c.name;
	}
}

TEST_F(AssetChooserTest, GivesTheAssetAndTheRuntimeOfTheRowChosen)
{
	nodes::AssetChooser chooser(*assets, as::AssetFilter::create({as::ASSET_TYPE_TEXTURE}), true);
	auto *list = chooser.findChild<QListWidget *>(QStringLiteral("assets"));
	auto *ok = chooser.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
	EXPECT_TRUE(chooser.chosen().isEmpty());
	EXPECT_FALSE(ok->isEnabled());

	list->setCurrentRow(0);
	EXPECT_EQ(chooser.chosen(), grass.guid());
	EXPECT_EQ(chooser.chosenRuntime(), grass.findPRuntime().guid()) << "an asset gives its working runtime";
	EXPECT_TRUE(ok->isEnabled());
	list->setCurrentRow(1);
	EXPECT_EQ(chooser.chosen(), grass.guid());
	EXPECT_EQ(chooser.chosenRuntime(), grass.findPRuntime().guid());

	const as::Asset world = assets->asset(QStringLiteral("worlds/meadow.world"));
	nodes::AssetChooser worlds(*assets, as::AssetFilter::create({as::ASSET_TYPE_WORLD}), false);
	worlds.select(world.guid());
	EXPECT_EQ(worlds.chosen(), world.guid());
	EXPECT_EQ(worlds.chosenRuntime(), world.guid()) << "a file the engine loads as it is is its own runtime";
}

TEST_F(AssetChooserTest, SearchHidesOtherRowsAndDropsAHiddenChoice)
{
	nodes::AssetChooser chooser(*assets, nullptr, false);
	chooser.select(grass.guid());
	EXPECT_EQ(chooser.chosen(), grass.guid());
	chooser.setSearchText("ROCK");
	EXPECT_EQ(visibleRows(chooser), QStringList{"textures/rock.png"});
	EXPECT_TRUE(chooser.chosen().isEmpty()) << "the chosen row went out of sight";
	auto *search = chooser.findChild<QLineEdit *>(QStringLiteral("search"));
	ASSERT_NE(search, nullptr);
	search->clear();
	EXPECT_EQ(visibleRows(chooser).size(), 3);
}

TEST(AssetFilter, TakesTheTypesOfItsList)
{
	const auto textures = as::AssetFilter::create({as::ASSET_TYPE_TEXTURE});
	EXPECT_TRUE(textures->acceptsType(as::ASSET_TYPE_TEXTURE));
	EXPECT_FALSE(textures->acceptsType(as::ASSET_TYPE_MESH));
	EXPECT_TRUE(as::AssetFilter::create(Orvanta::Vector<int>())->acceptsType(as::ASSET_TYPE_MESH)) << "empty: any";
	const auto replacing = as::AssetFilter::create(QVector<int>{as::ASSET_TYPE_MESH, as::ASSET_TYPE_MODEL});
	EXPECT_EQ(replacing->types(), (Orvanta::Vector<int>{as::ASSET_TYPE_MESH, as::ASSET_TYPE_MODEL}));
	EXPECT_TRUE(replacing->isAcceptableAsset(Orvanta::OGUID(), as::ASSET_TYPE_MODEL));
	EXPECT_FALSE(replacing->isAcceptableAsset(Orvanta::OGUID(), as::ASSET_TYPE_TEXTURE));
	const as::Filter everything;
	EXPECT_TRUE(everything.isFiltered("/any/path"));
	EXPECT_TRUE(everything.isAcceptable("/any/path"));
}

} // namespace

#include "TableProbe.h"
#include "TestProject.h"

#include "cleaner/model/UnusedAssetsTableModel.h"

#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as_ui/DirIconStorage.h>
#include <zedaraveri/mat/ThumbnailProvider.h>
#include <zedaraveri/tbb/Queue.h>

#include <QAbstractItemModelTester>
#include <QIcon>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using cleaner::UnusedAssetsTableModel;

namespace
{

// A project with a material and a text file, thumbnails over it, and the model under the tester.
struct Fixture
{
	Fixture()
	{
		project.write("materials/stone.mat", "{\"format\": 1, \"textures\": {}}");
		project.write("docs/readme.txt", "read me");
		assets = project.open();
		if (!assets)
			return;
		thumbnails.init(nullptr, &queue, assets.get(), 16, "../.thumbnails/");
		provider.init(&thumbnails);
		model = std::make_unique<UnusedAssetsTableModel>(
			assets.get(), &provider, &dirIcons, project.root().toUtf8().constData(), nullptr);
		tester = std::make_unique<QAbstractItemModelTester>(
			model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
		stone = assets->asset(project.path("materials/stone.mat")).guid();
		readme = assets->asset(project.path("docs/readme.txt")).guid();
	}
	Orvanta::String folder(const QString &relative) const { return project.path(relative).toUtf8().constData(); }
	// stone, readme, then the folders "a/b" and "a/bc".
	void fill()
	{
		Orvanta::Vector<Orvanta::String> folders{folder("a/b/"), folder("a/bc")};
		model->set_rows({stone, readme}, folders);
	}

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	tbb::Queue queue;
	Thumbnails thumbnails;
	ThumbnailProvider provider;
	as::DirIconStorage dirIcons;
	std::unique_ptr<UnusedAssetsTableModel> model;
	std::unique_ptr<QAbstractItemModelTester> tester;
	Orvanta::OGUID stone;
	Orvanta::OGUID readme;
};

TEST(UnusedAssetsTableModel, ListsAssetsThenEmptyFoldersWithTheirKeysTypesAndIcons)
{
	Fixture f;
	ASSERT_TRUE(f.model);
	ASSERT_FALSE(f.stone.isEmpty());
	Orvanta::Vector<Orvanta::String> folders{f.folder("a/b/"), f.folder("configs/old")};

	f.model->set_rows({f.stone, f.readme}, folders);

	EXPECT_TRUE(folders.empty()) << "the folders are moved in";
	ASSERT_EQ(f.model->rowCount(), 4);
	ASSERT_EQ(f.model->columnCount(), 2);
	EXPECT_EQ(f.model->headerData(0, Qt::Horizontal).toString(), "File Name");
	EXPECT_EQ(f.model->headerData(1, Qt::Horizontal).toString(), "Asset Type");
	EXPECT_FALSE(f.model->headerData(0, Qt::Vertical).isValid());
	EXPECT_EQ(columnTexts(*f.model, 0), (QStringList{"stone", "readme", "data/a/b", "configs/old"}));
	EXPECT_EQ(columnTexts(*f.model, 1), (QStringList{"Material", "Text", "Folder", "Folder"}));

	for (int column = 0; column < 2; ++column)
	{
		SCOPED_TRACE(column);
		const QModelIndex asset = f.model->index(0, column);
		const QModelIndex folder = f.model->index(2, column);
		EXPECT_EQ(asset.data(UnusedAssetsTableModel::GUID_ROLE).value<Orvanta::OGUID>(), f.stone);
		EXPECT_FALSE(asset.data(UnusedAssetsTableModel::FOLDER_ROLE).isValid());
		EXPECT_FALSE(folder.data(UnusedAssetsTableModel::GUID_ROLE).isValid());
		const QVariant path = folder.data(UnusedAssetsTableModel::FOLDER_ROLE);
		EXPECT_EQ(path.userType(), qMetaTypeId<Orvanta::String>());
		EXPECT_EQ(QMetaType::type("Orvanta::String"), path.userType()) << "known by name, for queued signals";
		EXPECT_EQ(path.value<Orvanta::String>(), f.folder("a/b")) << "no trailing '/'";
	}
	EXPECT_EQ(f.model->index(0, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey(),
		f.thumbnails.getTypedIcon("mat").cacheKey());
	EXPECT_EQ(f.model->index(2, 0).data(Qt::DecorationRole).value<QIcon>().cacheKey(),
		f.dirIcons.icon(as::DirIconStorage::KIND_FOLDER).cacheKey());

	EXPECT_EQ(f.model->row_of(f.readme), 1);
	EXPECT_EQ(f.model->row_of(Orvanta::OGUID()), -1);
	EXPECT_EQ(f.model->index_of(f.readme), f.model->index(1, 0));
	EXPECT_FALSE(f.model->index_of(Orvanta::OGUID(1, 2, 3, 4, 5)).isValid());
	EXPECT_EQ(f.model->indexes_of(f.readme), (QModelIndexList{f.model->index(1, 0), f.model->index(1, 1)}));
	EXPECT_TRUE(f.model->indexes_of(Orvanta::OGUID(1, 2, 3, 4, 5)).isEmpty());
}

TEST(UnusedAssetsTableModel, RowsWithoutAnAssetOrAFolderShowNothingAndCannotBeSelected)
{
	Fixture f;
	ASSERT_TRUE(f.model);
	Orvanta::Vector<Orvanta::String> folders{Orvanta::String(), f.folder("a")};
	f.model->set_rows({Orvanta::OGUID(), f.stone}, folders);

	for (int row : {0, 2})
	{
		SCOPED_TRACE(row);
		const QModelIndex cell = f.model->index(row, 0);
		EXPECT_FALSE(cell.data().isValid());
		EXPECT_FALSE(cell.data(Qt::DecorationRole).isValid());
		EXPECT_EQ(f.model->flags(cell), Qt::NoItemFlags);
	}
	EXPECT_TRUE(f.model->flags(f.model->index(1, 0)) & Qt::ItemIsSelectable);
	EXPECT_TRUE(f.model->flags(f.model->index(3, 1)) & Qt::ItemIsSelectable);
}

TEST(UnusedAssetsTableModel, ShowsAFolderUnderDataUnlessItIsInConfigs)
{
	struct Case
	{
		const char *base;
		const char *folder;
		const char *shown;
	};
	const Case cases[] = {
		{"/p/data/", "/p/data/textures/old", "data/textures/old"},
		{"/p/data", "/p/data/textures/old", "data/textures/old"},
		{"/p/data/", "/p/data/configs/old", "configs/old"},
		{"/p/data/", "/p/data/configsx/old", "data/configsx/old"},
		{"/p/data/", "/p/data/a/configs/old", "data/a/configs/old"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(std::string(c.base) + " " + c.folder);
		UnusedAssetsTableModel model(nullptr, nullptr, nullptr, c.base, nullptr);
		Orvanta::Vector<Orvanta::String> folders{c.folder};
		model.set_rows({}, folders);
		EXPECT_EQ(model.index(0, 0).data().toString(), c.shown);
	}
}

TEST(UnusedAssetsTableModel, FollowsTheAssetManagerAndTheThumbnails)
{
	struct Case
	{
		const char *name;
		std::function<void(Fixture &)> act;
		QStringList rows;
		QStringList signals_;
	};
	const Case cases[] = {
		{"a folder removed, named with a trailing '/'",
			[](Fixture &f) { f.model->dirRemoved(f.folder("a/b/")); }, {"stone", "readme", "data/a/bc"},
			{"removed 2..2"}},
		{"a folder removed, named without it", [](Fixture &f) { f.model->dirRemoved(f.folder("a/bc")); },
			{"stone", "readme", "data/a/b"}, {"removed 3..3"}},
		{"another folder removed", [](Fixture &f) { f.model->dirRemoved(f.folder("a/b/c")); },
			{"stone", "readme", "data/a/b", "data/a/bc"}, {}},
		{"something added inside a listed folder",
			[](Fixture &f) { f.model->dirOrAssetAdded(f.folder("a/bc/new/deep.png")); },
			{"stone", "readme", "data/a/b"}, {"removed 3..3"}},
		{"something added beside it", [](Fixture &f) { f.model->dirOrAssetAdded(f.folder("a/bd")); },
			{"stone", "readme", "data/a/b", "data/a/bc"}, {}},
		{"an asset removed", [](Fixture &f) { f.model->assetRemoved(f.stone); },
			{"readme", "data/a/b", "data/a/bc"}, {"removed 0..0"}},
		{"an unlisted asset removed", [](Fixture &f) { f.model->assetRemoved(Orvanta::OGUID(1, 2, 3, 4, 5)); },
			{"stone", "readme", "data/a/b", "data/a/bc"}, {}},
		{"an asset changed", [](Fixture &f) { f.model->assetChanged(f.readme); },
			{"stone", "readme", "data/a/b", "data/a/bc"}, {"changed 1:0..1:0 [0]"}},
		{"an asset's thumbnail arrived",
			[](Fixture &f) { emit f.provider.updateThumbnail(f.readme, QIcon()); },
			{"stone", "readme", "data/a/b", "data/a/bc"}, {"changed 1:0..1:0 [1]"}},
		{"an unlisted asset's thumbnail arrived",
			[](Fixture &f) { emit f.provider.updateThumbnail(Orvanta::OGUID(1, 2, 3, 4, 5), QIcon()); },
			{"stone", "readme", "data/a/b", "data/a/bc"}, {}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		Fixture f;
		ASSERT_TRUE(f.model);
		f.fill();
		TableSignals log(*f.model);

		c.act(f);

		EXPECT_EQ(columnTexts(*f.model), c.rows);
		EXPECT_EQ(log.lines, c.signals_);
	}
}

} // namespace

#include "TableProbe.h"
#include "TestProject.h"

#include "cleaner/model/LostAssetsTableModel.h"

#include <zedaraveri/as/AssetMetaTypes.h>

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using cleaner::LostAssetRow;
using cleaner::LostAssetsTableModel;

namespace
{

Orvanta::OGUID lost(uint32_t n)
{
	return Orvanta::OGUID(0xdead, 0, 0, 0, n);
}

QString text(const Orvanta::OGUID &guid)
{
	return QString::fromLatin1(guid.makeString().get());
}

// Two materials that hold references to assets that are gone, and the model under the tester.
struct Fixture
{
	Fixture()
	{
		project.write("materials/stone.mat", "{\"format\": 1, \"textures\": {}}");
		project.write("materials/moss.mat", "{\"format\": 1, \"textures\": {}}");
		assets = project.open();
		if (!assets)
			return;
		stone = assets->asset(project.path("materials/stone.mat")).guid();
		moss = assets->asset(project.path("materials/moss.mat")).guid();
		model = std::make_unique<LostAssetsTableModel>(assets.get(), nullptr);
		tester = std::make_unique<QAbstractItemModelTester>(
			model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
	}

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	std::unique_ptr<LostAssetsTableModel> model;
	std::unique_ptr<QAbstractItemModelTester> tester;
	Orvanta::OGUID stone;
	Orvanta::OGUID moss;
};

TEST(LostAssetsTableModel, ShowsTheLostGuidTheAssetHoldingItAndTheNode)
{
	Fixture f;
	ASSERT_TRUE(f.model);
	f.model->set_rows({{lost(1), f.stone, QString(), -1}, {lost(2), f.moss, "rock", 7},
		// Found in a file that is no asset: the lost GUID still shows.
		{lost(3), Orvanta::OGUID(), QString(), -1}, {Orvanta::OGUID(), Orvanta::OGUID(), QString(), -1}});

	ASSERT_EQ(f.model->rowCount(), 4);
	ASSERT_EQ(f.model->columnCount(), 3);
	const QStringList headers{"Lost Asset", "Asset File", "Node Name"};
	for (int section = 0; section < 3; ++section)
	{
		EXPECT_EQ(f.model->headerData(section, Qt::Horizontal).toString(), headers[section]);
		EXPECT_FALSE(f.model->headerData(section, Qt::Vertical).isValid());
	}
	EXPECT_EQ(columnTexts(*f.model, 0), (QStringList{text(lost(1)), text(lost(2)), text(lost(3)), QString()}));
	EXPECT_EQ(columnTexts(*f.model, 1), (QStringList{"stone", "moss", QString(), QString()}));
	EXPECT_EQ(columnTexts(*f.model, 2), (QStringList{QString(), "rock", QString(), QString()}));

	const QModelIndex node = f.model->index(1, 2);
	EXPECT_EQ(node.data(LostAssetsTableModel::LOST_GUID_ROLE).value<Orvanta::OGUID>(), lost(2));
	EXPECT_EQ(node.data(LostAssetsTableModel::ASSET_GUID_ROLE).value<Orvanta::OGUID>(), f.moss);
	EXPECT_EQ(node.data(LostAssetsTableModel::NODE_NAME_ROLE).toString(), "rock");
	EXPECT_EQ(node.data(LostAssetsTableModel::NODE_ID_ROLE).toInt(), 7);
	EXPECT_EQ(f.model->index(0, 0).data(LostAssetsTableModel::NODE_ID_ROLE).toInt(), -1);

	EXPECT_TRUE(f.model->flags(f.model->index(2, 0)) & Qt::ItemIsSelectable);
	EXPECT_EQ(f.model->flags(f.model->index(3, 0)), Qt::NoItemFlags);
	EXPECT_FALSE(f.model->index(3, 0).data(LostAssetsTableModel::LOST_GUID_ROLE).isValid());
}

TEST(LostAssetsTableModel, FindsEveryCellOfTheRowsOfAnAssetOrOfOneOfItsNodes)
{
	Fixture f;
	ASSERT_TRUE(f.model);
	f.model->set_rows({{lost(1), f.stone, "a", 1}, {lost(2), f.moss, "a", 1}, {lost(3), f.stone, "b", 2},
		{lost(4), f.stone, "a", 1}});
	const auto row = [&f](int r) {
		return QModelIndexList{f.model->index(r, 0), f.model->index(r, 1), f.model->index(r, 2)};
	};

	EXPECT_EQ(f.model->indexes_of(f.stone), row(0) + row(2) + row(3));
	EXPECT_EQ(f.model->indexes_of(f.stone, 1), row(0) + row(3));
	EXPECT_EQ(f.model->indexes_of(f.moss, 2), QModelIndexList());
	EXPECT_EQ(f.model->indexes_of(lost(1)), QModelIndexList());
}

TEST(LostAssetsTableModel, AnEmptyGuidFindsNoRowEvenWhereNoAssetHoldsTheReference)
{
	Fixture f;
	ASSERT_TRUE(f.model);
	f.model->set_rows({{lost(1), Orvanta::OGUID(), "a", 5}, {lost(2), Orvanta::OGUID(), QString(), -1}});

	EXPECT_EQ(f.model->indexes_of(Orvanta::OGUID()), QModelIndexList());
	EXPECT_EQ(f.model->indexes_of(Orvanta::OGUID(), 5), QModelIndexList());
	EXPECT_EQ(f.model->indexes_of(Orvanta::OGUID(), -1), QModelIndexList());
}

TEST(LostAssetsTableModel, FollowsTheAssetManager)
{
	struct Case
	{
		const char *name;
		std::function<void(Fixture &)> act;
		QStringList nodes;
		QStringList signals_;
	};
	const Case cases[] = {
		// The last row takes a removed row's place and is tested again.
		{"the rows of a removed asset", [](Fixture &f) { f.model->assetRemoved(f.stone); }, {"W", "Y"},
			{"removed 0..0", "moved 3..3 to 0", "removed 0..0", "moved 2..2 to 0", "removed 2..2"}},
		{"the rows of another asset", [](Fixture &f) { f.model->assetRemoved(Orvanta::OGUID(7, 7, 7, 7, 7)); },
			{"X", "V", "Z"}, {"removed 1..1", "moved 3..3 to 1", "removed 3..3"}},
		{"an unknown asset removed", [](Fixture &f) { f.model->assetRemoved(lost(9)); }, {"X", "Y", "Z", "W", "V"},
			{}},
		// The asset's name is column 1, the node names column 2.
		{"a changed asset", [](Fixture &f) { f.model->assetChanged(f.stone); }, {"X", "Y", "Z", "W", "V"},
			{"changed 0:1..0:2 [0]", "changed 2:1..2:2 [0]", "changed 4:1..4:2 [0]"}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		Fixture f;
		ASSERT_TRUE(f.model);
		const Orvanta::OGUID other = Orvanta::OGUID(7, 7, 7, 7, 7);
		f.model->set_rows({{lost(1), f.stone, "X", 1}, {lost(2), other, "Y", 2}, {lost(3), f.stone, "Z", 3},
			{lost(4), other, "W", 4}, {lost(5), f.stone, "V", 5}});
		TableSignals log(*f.model);

		c.act(f);

		EXPECT_EQ(columnTexts(*f.model, 2), c.nodes);
		EXPECT_EQ(log.lines, c.signals_);
	}
}

} // namespace

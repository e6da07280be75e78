#include "TableProbe.h"

#include "cleaner/model/LostRuntimesTableModel.h"

#include <zedaraveri/as/AssetMetaTypes.h>

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

using cleaner::LostRuntimeRow;
using cleaner::LostRuntimesTableModel;

namespace
{

const Orvanta::OGUID world(1, 1, 1, 1, 1);
const Orvanta::OGUID material(2, 2, 2, 2, 2);

// Runtime a referred to by two nodes of the world and by the material, runtime b by the world.
void fill(LostRuntimesTableModel &model)
{
	model.append({"/p/.runtimes/aa/a.mesh", "meadow", "rock", world, 3});
	model.append({"/p/.runtimes/aa/a.mesh", "meadow", "tree", world, 4});
	model.append({"/p/.runtimes/bb/b.mat", "meadow", "rock", world, 3});
	model.append({"/p/.runtimes/aa/a.mesh", "stone", QString(), material, 0});
}

TEST(LostRuntimesTableModel, ShowsEachRuntimeWithWhatRefersToIt)
{
	LostRuntimesTableModel model(nullptr);
	QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
	TableSignals log(model);
	fill(model);

	EXPECT_EQ(log.lines, (QStringList{"inserted 0..0", "inserted 1..1", "inserted 2..2", "inserted 3..3"}));
	ASSERT_EQ(model.columnCount(), 3);
	EXPECT_EQ(columnTexts(model, 0), (QStringList{"/p/.runtimes/aa/a.mesh", "/p/.runtimes/aa/a.mesh",
										 "/p/.runtimes/bb/b.mat", "/p/.runtimes/aa/a.mesh"}));
	EXPECT_EQ(columnTexts(model, 1), (QStringList{"meadow", "meadow", "meadow", "stone"}));
	EXPECT_EQ(columnTexts(model, 2), (QStringList{"rock", "tree", "rock", QString()}));
	const QModelIndex cell = model.index(1, 1);
	EXPECT_EQ(cell.data(LostRuntimesTableModel::GUID_ROLE).value<Orvanta::OGUID>(), world);
	EXPECT_EQ(cell.data(LostRuntimesTableModel::NODE_NUMBER_ROLE).toInt(), 4);
	EXPECT_TRUE(model.flags(cell) & Qt::ItemIsSelectable);
}

TEST(LostRuntimesTableModel, NamesItsColumnsInBothHeaders)
{
	LostRuntimesTableModel model(nullptr);
	const char *texts[] = {"Runtime Path", "Asset", "Node name"};
	for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical})
	{
		for (int section = 0; section < 3; ++section)
		{
			SCOPED_TRACE(section);
			EXPECT_EQ(model.headerData(section, orientation).toString(), texts[section]);
			EXPECT_FALSE(model.headerData(section, orientation, Qt::ToolTipRole).isValid());
		}
	}
}

TEST(LostRuntimesTableModel, FindsEveryCellOfTheRowsOfAReferrerOrOfOneOfItsNodes)
{
	LostRuntimesTableModel model(nullptr);
	fill(model);
	const auto row = [&model](int r) {
		return QModelIndexList{model.index(r, 0), model.index(r, 1), model.index(r, 2)};
	};

	EXPECT_EQ(model.indexes_of(world), row(0) + row(1) + row(2));
	EXPECT_EQ(model.indexes_of(world, 3), row(0) + row(2));
	EXPECT_EQ(model.indexes_of(material, 0), row(3));
	EXPECT_EQ(model.indexes_of(material, 3), QModelIndexList());
}

TEST(LostRuntimesTableModel, AnEmptyGuidFindsNoRowEvenWhereNoAssetRefersToTheRuntime)
{
	LostRuntimesTableModel model(nullptr);
	model.append({"/p/.runtimes/aa/a.mesh", QString(), "rock", Orvanta::OGUID(), 3});

	EXPECT_EQ(model.indexes_of(Orvanta::OGUID()), QModelIndexList());
	EXPECT_EQ(model.indexes_of(Orvanta::OGUID(), 3), QModelIndexList());
}

TEST(LostRuntimesTableModel, RemovedPathsLeaveTheOtherRowsInTheirOrder)
{
	LostRuntimesTableModel model(nullptr);
	QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
	fill(model);
	TableSignals log(model);
	Orvanta::HashSet<QString> paths;
	paths.append("/p/.runtimes/bb/b.mat");
	paths.append("/p/.runtimes/cc/unlisted.mesh");

	model.remove_paths(paths);

	EXPECT_EQ(columnTexts(model, 0), (QStringList{"/p/.runtimes/aa/a.mesh", "/p/.runtimes/aa/a.mesh", "/p/.runtimes/aa/a.mesh"}));
	EXPECT_EQ(columnTexts(model, 2), (QStringList{"rock", "tree", QString()}));
	EXPECT_EQ(log.lines, QStringList{"reset"});

	model.clear();
	EXPECT_EQ(model.rowCount(), 0);
}

TEST(LostRuntimesTableModel, AnswersNothingForAnotherModelsIndex)
{
	LostRuntimesTableModel model(nullptr);
	LostRuntimesTableModel other(nullptr);
	fill(model);
	fill(other);

	const QModelIndex foreign = other.index(1, 2);
	ASSERT_EQ(foreign.data().toString(), "tree");
	EXPECT_FALSE(model.data(foreign).isValid());
	EXPECT_FALSE(model.data(foreign, LostRuntimesTableModel::GUID_ROLE).isValid());
}

} // namespace

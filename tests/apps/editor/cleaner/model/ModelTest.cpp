#include "TestProject.h"

#include "cleaner/model/Model.h"

#include <zedaraveri/as/AssetMetaTypes.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using cleaner::Model;
using Groups = Orvanta::Vector<Orvanta::Vector<Orvanta::OGUID>>;

namespace
{

Orvanta::OGUID guid(uint32_t n)
{
	return Orvanta::OGUID(7, 7, 7, 7, n);
}

// The tree as text: "name(child,child) name", rows by name or, without one, by the GUID's last word.
QString shape(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
	QStringList rows;
	for (int row = 0; row < model.rowCount(parent); ++row)
	{
		const QModelIndex index = model.index(row, 0, parent);
		QString text = index.data().toString();
		if (text.isEmpty())
			text = QString::number(index.data(Qt::UserRole + 1).value<Orvanta::OGUID>().word(4));
		if (model.rowCount(index) > 0)
			text += "(" + shape(model, index).replace(' ', ',') + ")";
		rows << text;
	}
	return rows.join(' ');
}

TEST(SimilarModel, ShowsGroupsOfTwoOrMoreUnderTheirFirstAssetNamedByTheirFiles)
{
	as::registerMetaTypes();
	TestProject project;
	project.writePng("textures/rock.png", 2, 2, Qt::gray);
	project.writePng("textures/stone.png", 2, 2, Qt::gray);
	project.writePng("textures/more/pebble.png", 2, 2, Qt::gray);
	project.writePng("textures/grass.png", 2, 2, Qt::green);
	project.write("materials/rock.mat", "{\"format\": 1, \"textures\": {}}");
	project.write("materials/stone.mat", "{\"format\": 1, \"textures\": {}}");
	const std::unique_ptr<as::AssetManager> assets = project.open();
	ASSERT_NE(assets, nullptr);
	const auto guidOf = [&](const char *path) { return assets->asset(project.path(path)).guid(); };
	const Orvanta::OGUID rock = guidOf("textures/rock.png");
	const Orvanta::OGUID stone = guidOf("textures/stone.png");
	const Orvanta::OGUID pebble = guidOf("textures/more/pebble.png");
	const Orvanta::OGUID grass = guidOf("textures/grass.png");
	const Orvanta::OGUID rockMat = guidOf("materials/rock.mat");
	const Orvanta::OGUID stoneMat = guidOf("materials/stone.mat");
	ASSERT_FALSE(stoneMat.isEmpty());

	Model model(assets.get(), nullptr);
	QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
	model.set_groups({{rockMat, stoneMat}, {stone, rock, pebble}, {grass}});
	EXPECT_EQ(shape(model), "rock.mat(stone.mat) stone.png(rock.png,pebble.png)");
	const QModelIndex top = model.index(1, 0);
	EXPECT_EQ(top.data(Qt::UserRole + 1).value<Orvanta::OGUID>(), stone);
	EXPECT_EQ(model.index(1, 0, top).data(Qt::UserRole + 1).value<Orvanta::OGUID>(), pebble);
	EXPECT_EQ(model.index_of(pebble), model.index(1, 0, top));
	EXPECT_FALSE(model.index_of(grass).isValid()) << "a group of one shows nothing";
	EXPECT_FALSE(model.flags(top) & Qt::ItemIsEditable);

	// A new search replaces the tree; one without look-alikes empties it.
	model.set_groups({{grass, rock}});
	EXPECT_EQ(shape(model), "grass.png(rock.png)");
	model.set_groups({{grass}, {}});
	EXPECT_EQ(model.rowCount(), 0);
}

TEST(SimilarModel, RebuildKeepsEveryRowReachable)
{
	const struct
	{
		const char *what;
		QVector<Model::Row> rows;
		const char *expected;
	} cases[] = {
		{"a parent later in the rows", {{guid(2), guid(1), {}, false}, {guid(1), {}, {}, false}}, "1(2)"},
		{"a parent with no row", {{guid(1), guid(9), {}, false}}, "1"},
		{"a row under itself", {{guid(1), guid(1), {}, false}}, "1"},
		// The second row's parent already hangs under it: the second goes to the top.
		{"two rows under each other", {{guid(1), guid(2), {}, false}, {guid(2), guid(1), {}, false}}, "2(1)"},
		{"a GUID's second row", {{guid(1), {}, {}, false}, {guid(2), guid(1), {}, false}, {guid(1), guid(2), {}, false}},
			"1(2)"},
	};
	for (const auto &c : cases)
	{
		Model model(nullptr, nullptr);
		QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
		model.rebuild(c.rows);
		EXPECT_EQ(shape(model).toStdString(), c.expected) << c.what;
	}
}

TEST(SimilarModel, ANewThumbnailRepaintsOnlyTheIconOfItsRow)
{
	Model model(nullptr, nullptr);
	model.rebuild({{guid(1), {}, "a", false}, {guid(2), guid(1), "b", false}});
	qRegisterMetaType<QVector<int>>();
	QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
	emit model.thumbnail_provider()->updateThumbnail(guid(2), QIcon());
	ASSERT_EQ(changed.count(), 1);
	const QModelIndex b = model.index(0, 0, model.index(0, 0));
	EXPECT_EQ(changed[0][0].value<QModelIndex>(), b);
	EXPECT_EQ(changed[0][1].value<QModelIndex>(), b);
	EXPECT_EQ(changed[0][2].value<QVector<int>>(), QVector<int>{Qt::DecorationRole});

	emit model.thumbnail_provider()->updateThumbnail(guid(5), QIcon());
	EXPECT_EQ(changed.count(), 1) << "an asset without a row";
}

} // namespace

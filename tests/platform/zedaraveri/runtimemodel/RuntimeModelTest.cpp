#include "LogLines.h"
#include "TestProject.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as/RuntimeModel.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <QSignalSpy>

#include <memory>

#include <gtest/gtest.h>

namespace
{

QStringList names(const as::RuntimeModel &model)
{
	QStringList result;
	for (int row = 0; row < model.rowCount(); ++row)
		result.append(model.data(model.index(row)).toString());
	return result;
}

TEST(RuntimeModel, ListsEveryRuntimeOfTheProjectSortedByName)
{
	TestProject project;
	project.writePng("textures/Grass.png", 4, 4, Qt::green);
	project.write("materials/grass.mat", "{\"format\": 1, \"textures\": {}}");
	project.write("apple.world", "{\"format\": 1, \"nodes\": []}");
	const auto assets = project.open();
	ASSERT_TRUE(assets);

	as::RuntimeModel model;
	ASSERT_TRUE(model.init(assets.get()));
	int expected = 0;
	for (const as::Asset &asset : assets->assets())
		expected += asset.runtimes().size();
	ASSERT_EQ(model.rowCount(), expected);
	// The image has its own file and a generated texture: both are rows.
	EXPECT_GT(expected, 3);

	QStringList sorted = names(model);
	std::sort(sorted.begin(), sorted.end(), [](const QString &a, const QString &b) {
		return QString::compare(a, b, Qt::CaseInsensitive) < 0;
	});
	EXPECT_EQ(names(model), sorted);

	const as::Asset texture = assets->asset(project.path("textures/Grass.png"));
	const as::Runtime generated = texture.findPRuntime();
	ASSERT_FALSE(generated.isNull());
	const int row = model.rowOf(generated.guid());
	ASSERT_GE(row, 0);
	const QModelIndex index = model.index(row);
	EXPECT_EQ(model.data(index, as::RuntimeModel::GuidRole).value<Orvanta::OGUID>(), generated.guid());
	EXPECT_EQ(model.data(index, as::RuntimeModel::AssetGuidRole).value<Orvanta::OGUID>(), texture.guid());
	EXPECT_EQ(model.data(index, as::RuntimeModel::TypeRole).toInt(), generated.type());
	EXPECT_EQ(model.data(index, as::RuntimeModel::PathRole).toString(), generated.path());
	EXPECT_EQ(model.runtimeAt(row), generated);
	EXPECT_TRUE(model.runtimeAt(-1).isNull());
	EXPECT_TRUE(model.runtimeAt(model.rowCount()).isNull());
	EXPECT_FALSE(model.data(model.index(model.rowCount()), Qt::DisplayRole).isValid());
	EXPECT_EQ(model.rowOf(Orvanta::OGUID::generate()), -1);
}

const QByteArray MATERIAL = "{\"format\": 1, \"textures\": {}}";

// A project of one material, opened, and a model over its asset manager.
class RuntimeModelFollowing : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.write("materials/a.mat", MATERIAL);
		assets = project.open();
		ASSERT_TRUE(assets);
		ASSERT_TRUE(model.init(assets.get()));
	}

	// Writes a material and waits for the rescan's batch to end.
	void addMaterial(const QString &relative)
	{
		project.write(relative, MATERIAL);
		QSignalSpy end(assets.get(), &as::AssetManager::end);
		assets->rescan();
		ASSERT_TRUE(end.wait(20000));
	}

	Orvanta::OGUID guid(const QString &relative) const { return assets->asset(project.path(relative)).guid(); }

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	as::RuntimeModel model;
};

TEST_F(RuntimeModelFollowing, FollowsTheAssetManagerBatchByBatch)
{
	ASSERT_EQ(model.rowCount(), 1);
	QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

	ASSERT_NO_FATAL_FAILURE(addMaterial("materials/b.mat"));
	EXPECT_EQ(model.rowCount(), 2);
	EXPECT_EQ(reset.count(), 1);

	const Orvanta::OGUID a = guid("materials/a.mat");
	ASSERT_TRUE(assets->removeSync(a));
	EXPECT_EQ(model.rowCount(), 1);
	EXPECT_EQ(model.rowOf(a), -1);

	model.shutdown();
	EXPECT_EQ(model.rowCount(), 0);
	// No longer following.
	ASSERT_TRUE(assets->removeSync(guid("materials/b.mat")));
	EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(RuntimeModelFollowing, ListsItsRowsWhenFirstReadAndFollowsFromThen)
{
	QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

	// A batch before anyone reads the rows lists nothing.
	ASSERT_NO_FATAL_FAILURE(addMaterial("materials/b.mat"));
	EXPECT_EQ(reset.count(), 0);

	// The first read lists what the project holds now, without a reset.
	EXPECT_NE(model.rowOf(guid("materials/b.mat")), -1);
	EXPECT_EQ(model.rowCount(), 2);
	EXPECT_EQ(reset.count(), 0);

	// From then on each batch's end lists the rows again.
	ASSERT_NO_FATAL_FAILURE(addMaterial("materials/c.mat"));
	EXPECT_EQ(model.rowCount(), 3);
	EXPECT_EQ(reset.count(), 1);
}

TEST(RuntimeModel, InitWithoutAnAssetManagerFails)
{
	depr::g.assetManager = nullptr;
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	as::RuntimeModel model;
	EXPECT_FALSE(model.init());
	EXPECT_EQ(errors.countStartingWith("The runtime list has no asset manager to follow."), 1);
	EXPECT_EQ(model.rowCount(), 0);
}

TEST(RuntimeModel, TheManagerGoingAwayEmptiesTheModel)
{
	TestProject project;
	project.write("materials/a.mat", "{\"format\": 1, \"textures\": {}}");
	auto assets = project.open();
	ASSERT_TRUE(assets);
	as::RuntimeModel model;
	depr::g.assetManager = assets.get();
	ASSERT_TRUE(model.init());
	depr::g.assetManager = nullptr;
	EXPECT_EQ(model.rowCount(), 1);
	assets.reset();
	EXPECT_EQ(model.rowCount(), 0);
}

} // namespace

#include "DependencyFixture.h"

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as_deps/DependencyTreeModel.h>

#include <gtest/gtest.h>

#include <functional>

using as_deps::DependencyTreeModel;

namespace
{

class DependencyTreeModelTest : public ::testing::Test, public DependencyFixture
{
public:
	// "<label>" in an expected row stands for the GUID text of an asset nothing names.
	QStringList expand(QStringList expected)
	{
		for (QString &line : expected)
			for (const QString &label : guids.keys())
				line.replace("<" + label + ">", as::guidToText(guids.value(label)));
		return expected;
	}

	DependencyTreeModel model{lookup()};
};

TEST_F(DependencyTreeModelTest, ListsEachAskedAssetWithWhatTheWindowAsks)
{
	struct Case
	{
		const char *name;
		std::function<void(DependencyTreeModelTest &)> fill;
		QStringList header;
		QStringList rows;
	};
	const Case cases[] = {
		{"users and text files",
			[](DependencyTreeModelTest &t) {
				as_deps::UsingThisOneData data;
				data.items.append({t.guid("grass"), t.list({"moss", "stone"}), {"levels/notes.cfgx"}});
				data.items.append({t.guid("rock"), {}, {}});
				t.model.showUsers(data);
			},
			{"Name", "Path"},
			{"grass.png | textures/grass.png", "  moss.mat | materials/moss.mat",
				"  stone.mat | materials/stone.mat", "  notes.cfgx | levels/notes.cfgx", "rock.mesh | meshes/rock.mesh"}},
		{"an asked asset nothing names",
			[](DependencyTreeModelTest &t) {
				as_deps::UsingThisOneData data;
				data.items.append({t.guid("ghost"), t.list({"stone"}), {}});
				t.model.showUsers(data);
			},
			{"Name", "Path"}, {"<ghost> | ", "  stone.mat | materials/stone.mat"}},
		{"nodes by name and number",
			[](DependencyTreeModelTest &t) {
				as_deps::NodesUsingThisOneData data;
				data.world = t.guid("world");
				as_deps::NodesUsingThisOneData::Item item;
				item.asset = t.guid("rock");
				item.nodes.append({Orvanta::String("rock"), 1});
				item.nodes.append({Orvanta::String("boulder"), 12});
				data.items.append(item);
				t.model.showNodes(data);
			},
			{"Name", "Path / Number"}, {"rock.mesh | meshes/rock.mesh", "  rock | 1", "  boulder | 12"}},
		{"used assets and missing references",
			[](DependencyTreeModelTest &t) {
				as_deps::UsedData data;
				data.items.append({t.guid("stone"), t.list({"grass"}), t.list({"gone"})});
				t.model.showUsed(data);
			},
			{"Name", "Path"},
			{"stone.mat | materials/stone.mat", "  grass.png | textures/grass.png", "  <gone> | missing"}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		c.fill(*this);
		EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), c.header[0]);
		EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), c.header[1]);
		EXPECT_EQ(rows(model), expand(c.rows));
	}
}

TEST_F(DependencyTreeModelTest, AChangedAssetIsNamedAgainWhereverItIsListed)
{
	as_deps::UsingThisOneData data;
	data.items.append({guid("grass"), list({"stone"}), {}});
	data.items.append({guid("stone"), list({"moss"}), {}});
	model.showUsers(data);

	paths["stone"] = "materials/old/cobble.mat";
	model.assetChanged(guid("stone"));
	EXPECT_EQ(rows(model), (QStringList{"grass.png | textures/grass.png", "  cobble.mat | materials/old/cobble.mat",
								"cobble.mat | materials/old/cobble.mat", "  moss.mat | materials/moss.mat"}));
}

TEST_F(DependencyTreeModelTest, ARemovedAssetLeavesTheListsAndItsTitleSaysDeleted)
{
	as_deps::UsedData data;
	data.items.append({guid("stone"), list({"grass", "moss"}), {}});
	data.items.append({guid("grass"), {}, {}});
	data.items.append({guid("moss"), list({"grass"}), {}});
	model.showUsed(data);

	paths.remove("grass");
	model.assetRemoved(guid("grass"));
	EXPECT_EQ(rows(model), expand({"stone.mat | materials/stone.mat", "  moss.mat | materials/moss.mat",
							   "<grass> (deleted) | ", "moss.mat | materials/moss.mat"}));
	// A later change of the deleted asset keeps it marked.
	model.assetChanged(guid("grass"));
	EXPECT_EQ(model.item(1, 0)->text(), as::guidToText(guid("grass")) + " (deleted)");
	EXPECT_TRUE(model.item(1, 0)->data(DependencyTreeModel::DELETED_ROLE).toBool());
}

TEST_F(DependencyTreeModelTest, OnlyAskedAndAssetRowsNameAssets)
{
	as_deps::UsingThisOneData users;
	users.items.append({guid("grass"), list({"stone"}), {"notes.cfgx"}});
	model.showUsers(users);
	const QModelIndex grass = model.index(0, 0);
	const QModelIndex stone = model.index(0, 1, grass);
	const QModelIndex notes = model.index(1, 0, grass);
	EXPECT_EQ(model.assetsAt({stone, grass, model.index(0, 0, grass), notes}), list({"stone", "grass"}));
	EXPECT_TRUE(model.assetAt(notes).isEmpty());
	EXPECT_EQ(model.askedAssets(), list({"grass"}));

	as_deps::UsedData used;
	used.items.append({guid("stone"), {}, list({"gone"})});
	model.showUsed(used);
	EXPECT_TRUE(model.assetsAt({model.index(0, 0, model.index(0, 0))}).empty()) << "a missing reference is no asset";

	as_deps::NodesUsingThisOneData nodes;
	as_deps::NodesUsingThisOneData::Item item;
	item.asset = guid("rock");
	item.nodes.append({Orvanta::String("rock"), 1});
	nodes.items.append(item);
	model.showNodes(nodes);
	EXPECT_TRUE(model.assetAt(model.index(0, 0, model.index(0, 0))).isEmpty()) << "a node is no asset";
}

} // namespace

#include <zedaraveri/materialgraph/MatGraphManager.h>

#include "LogLines.h"
#include "TestProject.h"

#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

namespace
{

using MatGraphManager = MaterialGraph::MatGraphManager;

class LocalManager : public MatGraphManager
{
};

QJsonObject readJson(const QString &path)
{
	QFile file(path);
	return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
}

// A project whose asset manager is the editor's, as start-up registers it.
class MatGraphCreate : public ::testing::Test
{
protected:
	void SetUp() override
	{
		project.write("graphs/rock.mgraph", R"({"format": 1, "nodes": [], "material": {"name": "rock"}})");
		project.write("graphs/noise.msubgraph", R"({"format": 1, "nodes": [], "material": {}})");
		assets = project.open();
		ASSERT_TRUE(assets);
		depr::g.assetManager = assets.get();
	}
	void TearDown() override { depr::g.assetManager = nullptr; }

	Orvanta::OGUID sourceRuntime(const QString &relative) const
	{
		return assets->asset(project.path(relative)).findSRuntime().guid();
	}

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	LocalManager manager;
};

TEST_F(MatGraphCreate, NewGraphsAreEmptyGraphsOfTheirTypeUnderAFreeName)
{
	using Create = std::function<Orvanta::OGUID(MatGraphManager &, const QString &)>;
	struct Case
	{
		Create create;
		QString folder;
		QString file;
		int type;
	};
	const Create graph = [](MatGraphManager &m, const QString &folder) { return m.createGraph(folder); };
	const Create subgraph = [](MatGraphManager &m, const QString &folder) { return m.createSubgraph(folder); };
	const Case cases[] = {
		{graph, "graphs", "graphs/NewMaterialGraph.mgraph", as::ASSET_TYPE_MATERIAL_GRAPH},
		{graph, project.path("graphs"), "graphs/NewMaterialGraph_1.mgraph", as::ASSET_TYPE_MATERIAL_GRAPH},
		{subgraph, "graphs", "graphs/NewMaterialSubgraph.msubgraph", as::ASSET_TYPE_MATERIAL_SUBGRAPH},
		{subgraph, project.root(), "NewMaterialSubgraph.msubgraph", as::ASSET_TYPE_MATERIAL_SUBGRAPH},
	};
	for (const Case &c : cases)
	{
		const Orvanta::OGUID created = c.create(manager, c.folder);
		ASSERT_FALSE(created.isEmpty()) << c.file.toStdString();
		const as::Asset asset = assets->asset(created);
		EXPECT_EQ(asset.path(), project.path(c.file));
		EXPECT_EQ(asset.type(), c.type) << c.file.toStdString();
		EXPECT_FALSE(asset.isBlocked()) << c.file.toStdString();

		const QJsonObject content = readJson(asset.path());
		EXPECT_EQ(content.value("format").toInt(), 1);
		EXPECT_EQ(content.value("nodes").toArray(), QJsonArray());
		EXPECT_EQ(content.value("material").toObject().value("name").toString(), QFileInfo(c.file).completeBaseName());
	}
	// The graph's generated material names the graph it came from.
	const as::Asset first = assets->asset(project.path("graphs/NewMaterialGraph.mgraph"));
	ASSERT_TRUE(first.hasPRuntime());
	EXPECT_EQ(readJson(first.findPRuntime().path()).value("graph").toString(),
		QStringLiteral("guid://") + QString::fromLatin1(first.guid().makeString().get()));
	// The registry hears of new graphs only through the routed asset signals.
	EXPECT_TRUE(manager.graphs().isEmpty());
}

TEST_F(MatGraphCreate, NothingIsWrittenWithoutAFolderOfTheProject)
{
	const int before = assets->getNumAssets();
	{
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		EXPECT_TRUE(manager.createGraph("missing").isEmpty());
		EXPECT_EQ(errors.countStartingWith("Cannot create \"NewMaterialGraph.mgraph\": \"missing\" is not a folder"), 1);
	}
	depr::g.assetManager = nullptr;
	{
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		EXPECT_TRUE(manager.createSubgraph(project.root()).isEmpty());
		EXPECT_EQ(errors.countStartingWith("Cannot create \"NewMaterialSubgraph.msubgraph\" in \""), 1);
	}
	EXPECT_EQ(assets->getNumAssets(), before);
	EXPECT_FALSE(project.exists("NewMaterialSubgraph.msubgraph"));
}

TEST_F(MatGraphCreate, PostInitTakesInTheGraphsTheFirstScanFound)
{
	const Orvanta::OGUID rock = sourceRuntime("graphs/rock.mgraph");
	const Orvanta::OGUID noise = sourceRuntime("graphs/noise.msubgraph");
	ASSERT_FALSE(rock.isEmpty());
	ASSERT_FALSE(noise.isEmpty());

	manager.postInit();
	EXPECT_TRUE(manager.graphs().isEmpty()) << "before init";

	manager.init();
	manager.graphAdded(rock);
	manager.graphChanged(rock);
	manager.postInit();
	EXPECT_EQ(manager.graphs(), QVector<Orvanta::OGUID>{rock});
	EXPECT_EQ(manager.subgraphs(), QVector<Orvanta::OGUID>{noise});
	EXPECT_EQ(manager.revision(rock), 2) << "a graph known already keeps its revision";
	EXPECT_EQ(manager.revision(noise), 1);

	// Without the editor's asset manager there is nothing to take in.
	LocalManager other;
	other.init();
	depr::g.assetManager = nullptr;
	other.postInit();
	EXPECT_TRUE(other.graphs().isEmpty());
	EXPECT_TRUE(other.subgraphs().isEmpty());
}

} // namespace

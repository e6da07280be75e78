#include "TestProject.h"
#include "presenter/AssetSignalRouting.h"

#include <zedaraveri/EditorLogic.h>
#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/FileInfo.h>
#include <zedaraveri/as/Runtime.h>
#include <zedaraveri/cs/Manager.h>
#include <zedaraveri/materialgraph/MatGraphManager.h>
#include <zedaraveri/materialgraph/UIMatGraphManager.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>

#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace OrvantaEditor;

namespace
{

using Calls = std::vector<std::string>;

// Every call that reaches a manager, as "<manager>.<call> <file name>".
class Recorder
{
public:
	explicit Recorder(as::AssetManager *assets) : assets_(assets) {}
	void record(const char *call, const Orvanta::OGUID &guid)
	{
		QString name = QStringLiteral("?");
		// A runtime GUID names its asset's file.
		const as::Asset asset = assets_->hasAsset(guid) ? assets_->asset(guid) : assets_->assetByRuntimeGUID(guid);
		if (!asset.isNull())
			name = QFileInfo(asset.path()).fileName();
		calls.push_back(std::string(call) + " " + name.toStdString());
	}
	Calls calls;

private:
	as::AssetManager *assets_;
};

class RecordingCSharp : public cs::Manager
{
public:
	RecordingCSharp(as::AssetManager *assets, Recorder &recorder) : cs::Manager(assets), recorder_(recorder) {}
	void csharpAssetAdded(const Orvanta::OGUID &g, const QString &) override { recorder_.record("cs.added", g); }
	void csharpAssetRemoved(const Orvanta::OGUID &g) override { recorder_.record("cs.removed", g); }
	void csharpAssetMoved(const Orvanta::OGUID &g, const QString &) override { recorder_.record("cs.moved", g); }
	void csharpAssetChanged(const Orvanta::OGUID &g) override { recorder_.record("cs.changed", g); }
	void presetAdded(const Orvanta::OGUID &g, const QString &) override { recorder_.record("cs.presetAdded", g); }
	void presetRemoved(const Orvanta::OGUID &g) override { recorder_.record("cs.presetRemoved", g); }
	void presetMoved(const Orvanta::OGUID &g, const QString &) override { recorder_.record("cs.presetMoved", g); }
	void presetChanged(const Orvanta::OGUID &g, const QString &) override { recorder_.record("cs.presetChanged", g); }
	FlushResult flush() override
	{
		recorder_.calls.push_back("cs.flush");
		return FlushResult(0);
	}

private:
	Recorder &recorder_;
};

class RecordingGraphs : public MaterialGraph::MatGraphManager
{
public:
	explicit RecordingGraphs(Recorder &recorder) : recorder_(recorder) {}
	void graphAdded(const Orvanta::OGUID &r) override { recorder_.record("graphs.graphAdded", r); }
	void graphRemoved(const Orvanta::OGUID &r) override { recorder_.record("graphs.graphRemoved", r); }
	void graphChanged(const Orvanta::OGUID &r) override { recorder_.record("graphs.graphChanged", r); }
	void graphMoved(const Orvanta::OGUID &r) override { recorder_.record("graphs.graphMoved", r); }
	void subgraphAdded(const Orvanta::OGUID &r) override { recorder_.record("graphs.subgraphAdded", r); }
	void subgraphRemoved(const Orvanta::OGUID &r) override { recorder_.record("graphs.subgraphRemoved", r); }
	void subgraphChanged(const Orvanta::OGUID &r) override { recorder_.record("graphs.subgraphChanged", r); }
	void subgraphMoved(const Orvanta::OGUID &r) override { recorder_.record("graphs.subgraphMoved", r); }

private:
	Recorder &recorder_;
};

class RecordingWindows : public MaterialEditor::UIMatGraphManager
{
public:
	explicit RecordingWindows(Recorder &recorder) : recorder_(recorder) {}
	void graphRemoved(const Orvanta::OGUID &r) override { recorder_.record("windows.graphRemoved", r); }
	void graphChanged(const Orvanta::OGUID &r) override { recorder_.record("windows.graphChanged", r); }
	void graphMoved(const Orvanta::OGUID &r) override { recorder_.record("windows.graphMoved", r); }

private:
	Recorder &recorder_;
};

class AssetRouting : public ::testing::Test
{
protected:
	void SetUp() override
	{
		for (const char *file : {"logic.cs", "play.csplay", "surface.mgraph", "part.msubgraph", "stone.mat"})
			project.write(QString::fromLatin1(file), "{}\n");
		project.writePng(QStringLiteral("grass.png"), 4, 4, Qt::green);
		assets = project.open();
		ASSERT_NE(assets, nullptr);
		recorder = std::make_unique<Recorder>(assets.get());
	}

	Orvanta::OGUID guid_of(const char *file) { return assets->asset(project.path(QString::fromLatin1(file))).guid(); }

	TestProject project;
	std::unique_ptr<as::AssetManager> assets;
	std::unique_ptr<Recorder> recorder;
	QObject context;
};

TEST_F(AssetRouting, CSharpReportsFailedSourcesOnceThenFollowsTheSignals)
{
	RecordingCSharp csharp(assets.get(), *recorder);
	Orvanta::Vector<Orvanta::OGUID> failed;
	failed.append(guid_of("logic.cs"));
	route_csharp(&csharp, assets.get(), failed, &context);
	EXPECT_EQ(recorder->calls, (Calls{"cs.changed logic.cs", "cs.flush"}));

	struct Row
	{
		const char *file;
		const char *signal;
		Calls expected;
	};
	const Row rows[] = {
		{"logic.cs", "added", {"cs.added logic.cs"}},
		{"logic.cs", "aboutToBeRemoved", {"cs.removed logic.cs"}},
		{"logic.cs", "moved", {"cs.moved logic.cs"}},
		{"logic.cs", "changed", {"cs.changed logic.cs"}},
		{"play.csplay", "added", {"cs.presetAdded play.csplay"}},
		{"play.csplay", "aboutToBeRemoved", {"cs.presetRemoved play.csplay"}},
		{"play.csplay", "moved", {"cs.presetMoved play.csplay"}},
		{"play.csplay", "changed", {"cs.presetChanged play.csplay"}},
		{"grass.png", "added", {}},
		{"stone.mat", "changed", {}},
		{"grass.png", "end", {"cs.flush"}},
	};
	for (const Row &row : rows)
	{
		recorder->calls.clear();
		const Orvanta::OGUID guid = guid_of(row.file);
		const std::string signal = row.signal;
		if (signal == "added")
			emit assets->added(guid);
		else if (signal == "aboutToBeRemoved")
			emit assets->aboutToBeRemoved(guid);
		else if (signal == "moved")
			emit assets->moved(guid, assets->filePath(guid));
		else if (signal == "changed")
			emit assets->changed(guid);
		else
			emit assets->end();
		EXPECT_EQ(recorder->calls, row.expected) << row.file << " " << row.signal;
	}
}

TEST_F(AssetRouting, NoFailedSourcesStillFlushOnce)
{
	RecordingCSharp csharp(assets.get(), *recorder);
	route_csharp(&csharp, assets.get(), {}, &context);
	EXPECT_EQ(recorder->calls, (Calls{"cs.flush"}));
}

TEST_F(AssetRouting, MaterialGraphsGetTheirSourceRuntime)
{
	RecordingGraphs graphs(*recorder);
	RecordingWindows windows(*recorder);
	route_material_graphs(assets.get(), &graphs, &windows, &context);

	struct Row
	{
		const char *file;
		const char *signal;
		Calls expected;
	};
	const Row rows[] = {
		{"surface.mgraph", "added", {"graphs.graphAdded surface.mgraph"}},
		{"part.msubgraph", "added", {"graphs.subgraphAdded part.msubgraph"}},
		{"surface.mgraph", "aboutToBeRemoved",
			{"graphs.graphRemoved surface.mgraph", "windows.graphRemoved surface.mgraph"}},
		{"part.msubgraph", "changed",
			{"graphs.subgraphChanged part.msubgraph", "windows.graphChanged part.msubgraph"}},
		{"surface.mgraph", "moved", {"graphs.graphMoved surface.mgraph", "windows.graphMoved surface.mgraph"}},
		{"stone.mat", "added", {}},
		{"grass.png", "changed", {}},
	};
	for (const Row &row : rows)
	{
		recorder->calls.clear();
		const Orvanta::OGUID guid = guid_of(row.file);
		const std::string signal = row.signal;
		if (signal == "added")
			emit assets->added(guid);
		else if (signal == "aboutToBeRemoved")
			emit assets->aboutToBeRemoved(guid);
		else if (signal == "moved")
			emit assets->moved(guid, assets->filePath(guid));
		else
			emit assets->changed(guid);
		EXPECT_EQ(recorder->calls, row.expected) << row.file << " " << row.signal;
	}
}

TEST_F(AssetRouting, MovedMaterialsReachTheEngineByTheirRuntime)
{
	EditorLogic logic(nullptr);
	QSignalSpy reloads(&logic, &EditorLogic::materialMoved);
	route_moved_materials(assets.get(), &logic, &context);

	for (const char *file : {"stone.mat", "surface.mgraph", "grass.png", "logic.cs"})
		emit assets->moved(guid_of(file), QString());

	ASSERT_EQ(reloads.count(), 2);
	EXPECT_EQ(reloads[0][0].value<Orvanta::OGUID>(), assets->asset(guid_of("stone.mat")).findWRuntime().guid());
	EXPECT_EQ(reloads[1][0].value<Orvanta::OGUID>(), assets->asset(guid_of("surface.mgraph")).findWRuntime().guid());
}

TEST_F(AssetRouting, ChangedMaterialsArePreparedAgain)
{
	route_changed_materials(assets.get(), &context);
	const Orvanta::OGUID stone = assets->asset(guid_of("stone.mat")).findWRuntime().guid();
	const Orvanta::Ptr<Orvanta::Material> loaded =
		Orvanta::Materials::loadMaterial(Orvanta::FileSystem::guidToPath(stone).get());
	Orvanta::Materials::flushShadersCompiling();
	ASSERT_EQ(Orvanta::Materials::getNumPreparing(), 0);

	emit assets->changed(guid_of("grass.png"));
	EXPECT_EQ(Orvanta::Materials::getNumPreparing(), 0) << "not a material";
	emit assets->changed(guid_of("stone.mat"));
	EXPECT_EQ(Orvanta::Materials::getNumPreparing(), 1);
	Orvanta::Materials::flushShadersCompiling();
	EXPECT_TRUE(loaded->isPrepared());
	Orvanta::Materials::shutdown();
}

} // namespace

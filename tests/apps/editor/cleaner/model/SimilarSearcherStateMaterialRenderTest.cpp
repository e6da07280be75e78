#include "cleaner/model/SimilarSearcherStateMaterial.h"

#include "TempFolder.h"
#include "tbb/JobProbes.h"

#include <zedaraveri/as/AssetData.h>
#include <zedaraveri/render/PreviewData.h>
#include <zedaraveri/tbb/Queue.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>

#include <gtest/gtest.h>

#include <set>

using cleaner::SimilarSearcherStateMaterial;

namespace
{

// Materials drawn by the editor's own renderer on the preview sphere, read back and compared.
class SimilarMaterialRender : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Orvanta::FileSystem::setDataPath(folder_.path().toUtf8().constData());
		QString error;
		ASSERT_TRUE(render::writeMaterialPreviewMesh(folder_.file(SimilarSearcherStateMaterial::PREVIEW_MESH), &error))
			<< qPrintable(error);
		ASSERT_TRUE(render::writePreviewCheckerTexture(folder_.file(SimilarSearcherStateMaterial::PREVIEW_TEXTURE),
			&error))
			<< qPrintable(error);
	}
	void TearDown() override
	{
		Orvanta::Materials::shutdown();
		Orvanta::FileSystem::setDataPath("");
	}

	// A material file the engine knows by a new GUID; the asset of that type whose runtime it is.
	as::Asset material(as::AssetType type, const QString &name, const QByteArray &json)
	{
		folder_.write(name, json);
		const Orvanta::OGUID runtime = Orvanta::OGUID::generate();
		EXPECT_TRUE(Orvanta::FileSystem::addGUID(name.toUtf8().constData(), runtime));
		auto data = std::make_shared<as::AssetData>();
		data->type = type;
		data->path = folder_.file(name);
		if (type == as::ASSET_TYPE_MATERIAL)
		{
			data->guid = runtime;
			data->runtimes.append(as::Runtime(runtime, runtime, as::RUNTIME_TYPE_MATERIAL, as::Runtime::FLAG_SOURCE,
				data->path, name));
		}
		else
		{
			// A graph is drawn through the material generated from it.
			data->guid = Orvanta::OGUID::generate();
			data->runtimes.append(as::Runtime(data->guid, data->guid, as::RUNTIME_TYPE_FILE,
				as::Runtime::FLAG_SOURCE, data->path + ".graph", name + ".graph"));
			data->runtimes.append(as::Runtime(runtime, data->guid, as::RUNTIME_TYPE_MATERIAL,
				as::Runtime::FLAG_PRIMARY, data->path, name));
		}
		return as::Asset(data);
	}

	TempFolder folder_;
	tbb::Queue queue_;
};

TEST_F(SimilarMaterialRender, MaterialsOfOneColourFormTheOnlyGroup)
{
	const Orvanta::Vector<as::Asset> assets{
		material(as::ASSET_TYPE_MATERIAL, "red.mat", R"({"parameters": {"albedo_color": [1, 0, 0, 1]}})"),
		material(as::ASSET_TYPE_MATERIAL, "blue.mat", R"({"parameters": {"albedo_color": [0, 0, 1, 1]}})"),
		material(as::ASSET_TYPE_MATERIAL_GRAPH, "graphs/red.mat",
			R"({"name": "Red too", "parameters": {"albedo_color": [1, 0, 0, 1]}})"),
	};
	auto state = std::make_shared<SimilarSearcherStateMaterial>(&queue_);
	state->setParameters(95, 64, 32);
	state->collect(assets);
	ASSERT_EQ(state->items().size(), 3);

	ASSERT_TRUE(waitFor(
		[&] {
			state->update();
			return state->phase() == 4;
		},
		60000));
	std::set<std::set<Orvanta::OGUID>> shown;
	for (const auto &group : state->groups())
		if (group.size() > 1)
			shown.insert(std::set<Orvanta::OGUID>(group.begin(), group.end()));
	const std::set<std::set<Orvanta::OGUID>> expected{{assets[0].guid(), assets[2].guid()}};
	EXPECT_EQ(shown, expected);
}

} // namespace

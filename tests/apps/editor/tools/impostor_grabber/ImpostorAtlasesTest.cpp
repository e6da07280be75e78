// The whole pipeline on a small tree: camera setup, then every output the window offers rendered,
// saved in the format its file name asks for and imported, with engine frames pumped as the editor does.
#include "tools/impostor_grabber/model/GrabKind.h"
#include "tools/impostor_grabber/model/ImpostorHelpers.h"
#include "tools/impostor_grabber/model/MasterThread.h"
#include "tools/impostor_grabber/model/SetupCameraThread.h"

#include "JobFixture.h"
#include "TreeFixture.h"

#include <zedaraveri/FrameThreadManager.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/TextureImportParams.h>
#include <zedaraveri/depr/EditorGlobals.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Game.h>
#include <Orvanta/Image.h>
#include <Orvanta/Materials.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

namespace
{

using Orvanta::Image;
using namespace Impostors;

// The most frequent opaque colour of a cell of an RGBA8 atlas, as 0xRRGGBB.
uint32_t dominantColour(const Image &atlas, int column, int row, int cell_width, int cell_height)
{
	std::map<uint32_t, int> counts;
	for (int y = row * cell_height; y < (row + 1) * cell_height; ++y)
		for (int x = column * cell_width; x < (column + 1) * cell_width; ++x)
		{
			const uint32_t pixel = atlas.getPixel(x, y);
			if (Image::alpha(pixel) == 255)
				++counts[pixel >> 8];
		}
	uint32_t best = 0;
	int best_count = 0;
	for (const auto &entry : counts)
		if (entry.second > best_count)
		{
			best = entry.first;
			best_count = entry.second;
		}
	return best;
}

class ImpostorAtlasesTest : public ImpostorJobTest
{
protected:
	ImpostorAtlasesTest()
		: ImpostorJobTest(120000)
	{}

	void SetUp() override
	{
		ImpostorJobTest::SetUp();
		ASSERT_TRUE(writeTreeFiles(project.root()));
		Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
		openProject();
	}
	void TearDown() override
	{
		ImpostorJobTest::TearDown();
		Orvanta::Materials::shutdown();
		Orvanta::FileSystem::setDataPath("");
	}
};

TEST_F(ImpostorAtlasesTest, EveryOfferedOutputIsRenderedSavedAndImported)
{
	const Orvanta::Ptr<Orvanta::Node> tree = makeTree();
	ASSERT_TRUE(tree);

	const int resolution = 256, phi = 8, theta = 2, supersampling = 2, padding = 8;
	const float aspect = 1.0f;
	SetupCameraThread setup;
	setup.get_setup().set_node(tree);
	setup.get_setup().set_phi(phi);
	setup.get_setup().set_theta(theta);
	setup.get_setup().set_aspect(aspect);
	ASSERT_TRUE(setup.get_setup().start());
	bool fitted = false;
	QObject::connect(&setup, &FrameThread::finished, [&fitted] { fitted = true; });
	ASSERT_TRUE(setup.run());
	ASSERT_TRUE(pumpUntil([&] { return fitted; }));
	// The crowns fill the views without being cut.
	EXPECT_GE(setup.get_setup().get_fit().margin, 0);
	EXPECT_LT(setup.get_setup().get_final_half_width(), setup.get_setup().get_initial_half_width());

	MasterParams params;
	params.node = tree;
	params.camera_distance = setup.get_setup().get_camera_distance();
	params.projection = setup.get_setup().get_projection();
	params.views = setup.get_setup().get_views();
	int width = 0, height = 0;
	fit_aspect(resolution, float(theta) / float(phi) * aspect, &width, &height);
	ASSERT_EQ(width, 256);
	ASSERT_EQ(height, 64);
	params.cell_width = width / phi;
	params.cell_height = height / theta;
	params.supersampling = supersampling;
	params.phi = phi;
	params.theta = theta;
	params.padding = padding;

	const std::map<int, QString> outputs = {{GRAB_KIND_FINAL, "tree_final.png"},
		{GRAB_KIND_LIGHTING, "tree_lighting.texture"}, {GRAB_KIND_ALBEDO, "tree_albedo.tga"},
		{GRAB_KIND_ALBEDO_SSAO, "tree_albedo_ssao.jpg"}, {GRAB_KIND_NORMAL, "tree_normal.dds"},
		{GRAB_KIND_VEGETATION_NORMAL, "tree_veg_normal.png"}, {GRAB_KIND_SHADING, "tree_shading.psd"},
		{GRAB_KIND_BAKED_AO, "tree_ao.tiff"}, {GRAB_KIND_VEGETATION_TRANSLUCENCE, "tree_translucence.tga"},
		{GRAB_KIND_DEPTH, "tree_depth.texture"}, {GRAB_KIND_OPACITY_LERP_MAP, "tree_opacity.texture"}};
	MasterThread master(params);
	for (const auto &output : outputs)
		master.set_texture_path(output.first, project.path("impostors/" + output.second));
	bool done = false;
	bool game_off_while_grabbing = false;
	QObject::connect(&master, &FrameThread::progress, [&game_off_while_grabbing](float) {
		game_off_while_grabbing = game_off_while_grabbing || !Orvanta::Game::isEnabled();
	});
	QObject::connect(&master, &FrameThread::finished, [&done] { done = true; });
	ASSERT_TRUE(master.run());
	ASSERT_TRUE(pumpUntil([&] { return done; }));
	EXPECT_TRUE(game_off_while_grabbing);
	EXPECT_TRUE(Orvanta::Game::isEnabled());

	const QStringList written = QDir(project.path("impostors")).entryList(QDir::Files | QDir::NoDotAndDotDot);
	QStringList expected_files;
	for (const auto &output : outputs)
		expected_files << output.second << output.second + ".meta";
	EXPECT_EQ(QSet<QString>(written.begin(), written.end()), QSet<QString>(expected_files.begin(), expected_files.end()))
		<< "only the requested atlases and their sidecars are written";

	for (const auto &output : outputs)
	{
		const QString path = project.path("impostors/" + output.second);
		SCOPED_TRACE(output.second.toStdString());
		Image stored;
		Orvanta::String error;
		ASSERT_TRUE(stored.loadAsStored(path.toUtf8().constData(), &error)) << error.get();
		EXPECT_EQ(stored.getWidth(), 256);
		EXPECT_EQ(stored.getHeight(), 64);
		EXPECT_EQ(stored.getNumLayers(), output.first == GRAB_KIND_LIGHTING ? 4 : 1);

		const as::Asset asset = assets->asset(path);
		ASSERT_FALSE(asset.isNull());
		const auto found = master.get_result_guids().find(static_cast<unsigned int>(output.first));
		ASSERT_TRUE(found != master.get_result_guids().end());
		EXPECT_FALSE(found->second.isEmpty());
		EXPECT_EQ(assets->assetGUIDByRuntimeGUID(found->second), asset.guid());
	}
	auto imageFormatOf = [&](const char *name) {
		return assets->asset(project.path(QString("impostors/") + name)).importParameters().getInt("image_format", -1);
	};
	EXPECT_EQ(imageFormatOf("tree_albedo_ssao.jpg"), as::TextureImportParams::FORMAT_RGB8);
	EXPECT_EQ(imageFormatOf("tree_depth.texture"), as::TextureImportParams::FORMAT_R32F);
	EXPECT_EQ(imageFormatOf("tree_normal.dds"), as::TextureImportParams::FORMAT_RG8);

	// Cell (r, c) shows view r * phi + c: the horizontal row goes round from the +Y side.
	Image albedo;
	ASSERT_TRUE(albedo.load(project.path("impostors/tree_albedo.tga").toUtf8().constData()));
	const int cw = params.cell_width, ch = params.cell_height;
	EXPECT_EQ(dominantColour(albedo, 0, 0, cw, ch), 0xff0000u) << "column 0 looks from +Y";
	EXPECT_EQ(dominantColour(albedo, 2, 0, cw, ch), 0x00ff00u) << "column 2 looks from +X";
	EXPECT_EQ(dominantColour(albedo, 4, 0, cw, ch), 0x0000ffu) << "column 4 looks from -Y";
	EXPECT_EQ(dominantColour(albedo, 6, 0, cw, ch), 0xffff00u) << "column 6 looks from -X";

	// Padding: texels just outside the silhouette carry the colour next to them, still transparent.
	int ringed = 0, bare = 0;
	for (int y = 1; y + 1 < albedo.getHeight(); ++y)
		for (int x = 1; x + 1 < albedo.getWidth(); ++x)
		{
			if (Image::alpha(albedo.getPixel(x, y)) != 0)
				continue;
			bool beside_covered = false;
			for (int dy = -1; dy <= 1; ++dy)
				for (int dx = -1; dx <= 1; ++dx)
					beside_covered = beside_covered || Image::alpha(albedo.getPixel(x + dx, y + dy)) == 255;
			if (!beside_covered || (x + 1) % cw == 0 || x % cw == 0 || (y + 1) % ch == 0 || y % ch == 0)
				continue;
			(albedo.getPixel(x, y) >> 8) != 0 ? ++ringed : ++bare;
		}
	EXPECT_GT(ringed, 0);
	EXPECT_EQ(bare, 0) << "every transparent texel beside the silhouette is padded";
}

} // namespace

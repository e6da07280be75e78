#include "RenderFixtures.h"
#include "TempFolder.h"

#include <Orvanta/BakeLighting.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>
#include <Orvanta/OGUID.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/World.h>

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <set>

using Orvanta::Image;
using Orvanta::RenderScene;
using Orvanta::String;

namespace
{

const char *const CUBE_MESH = R"({"vertices": [-0.5, -0.5, -0.5, 0.5, -0.5, -0.5, 0.5, 0.5, -0.5, -0.5, 0.5, -0.5,
	-0.5, -0.5, 0.5, 0.5, -0.5, 0.5, 0.5, 0.5, 0.5, -0.5, 0.5, 0.5],
	"indices": [0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5]})";

QByteArray texture(uint32_t width, uint32_t height, const QByteArray &pixels, uint32_t version = 1)
{
	QByteArray bytes("OTEX");
	for (uint32_t value : {version, width, height, 25u, 0u, 0u, 0u})
		for (int i = 0; i < 4; ++i)
			bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
	return bytes + pixels;
}

QByteArray rgba(std::initializer_list<int> values)
{
	QByteArray bytes;
	for (int v : values)
		bytes.append(static_cast<char>(v));
	return bytes;
}

class RenderSceneTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		folder.write("cube.mesh", CUBE_MESH);
		folder.write("two.texture", texture(2, 1, rgba({200, 100, 0, 255, 100, 50, 0, 255})));
		folder.write("short.texture", texture(2, 2, rgba({1, 2, 3, 4})));
		folder.write("magic.texture", "XTEX" + texture(1, 1, rgba({1, 2, 3, 4})).mid(4));
		folder.write("version.texture", texture(1, 1, rgba({1, 2, 3, 4}), 9));
		folder.write("plain.mat", R"({"parameters": {"albedo_color": [0.5, 1, 0.25, 1]}})");
		folder.write("textured.mat", R"({"textures": {"albedo": ")" + path("two.texture") + R"("}})");
		folder.write("child.mat", R"({"parent": ")" + path("textured.mat")
			+ R"(", "parameters": {"albedo_color": [0.5, 0.5, 0.5, 1]}})");
		folder.write("inherit.mat", R"({"parent": ")" + path("plain.mat") + R"("})");
		folder.write("loop_a.mat", R"({"parent": ")" + path("loop_b.mat") + R"("})");
		folder.write("loop_b.mat", R"({"parent": ")" + path("loop_a.mat") + R"("})");
		folder.write("broken.mat", "{");
		folder.write("badtex.mat", R"({"textures": {"albedo": ")" + path("short.texture") + R"("}})");
	}
	void TearDown() override
	{
		Orvanta::World::unload();
		Orvanta::Materials::shutdown();
	}

	QByteArray path(const char *name) const { return folder.file(name).toUtf8(); }

	TempFolder folder;
};

} // namespace

TEST_F(RenderSceneTest, MaterialBaseColours)
{
	struct Row
	{
		const char *file;
		uint32_t color;
	};
	const Row rows[] = {
		{"plain.mat", Image::pack(128, 255, 64)},
		{"textured.mat", Image::pack(150, 75, 0)},
		{"child.mat", Image::pack(75, 38, 0)},
		{"inherit.mat", Image::pack(128, 255, 64)},
		{"loop_a.mat", Image::pack(255, 255, 255)},
		{"broken.mat", RenderScene::DEFAULT_COLOR},
		{"missing.mat", RenderScene::DEFAULT_COLOR},
		{"badtex.mat", RenderScene::DEFAULT_COLOR},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.file);
		EXPECT_EQ(Orvanta::Material::prepare(String(path(row.file).constData())).color, row.color);
	}
}

TEST_F(RenderSceneTest, DamagedTexturesAreRefused)
{
	struct Row
	{
		const char *file;
		const char *reason;
	};
	const Row rows[] = {
		{"short.texture", "the file size does not match the picture"},
		{"magic.texture", "not a texture file"},
		{"version.texture", "unknown version"},
		{"plain.mat", "not a texture file"},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.file);
		uint32_t color = 7;
		String error;
		EXPECT_FALSE(RenderScene::averageTextureColor(String(path(row.file).constData()), color, &error));
		EXPECT_NE(std::string(error.get()).find(row.reason), std::string::npos) << error.get();
		EXPECT_EQ(color, 7u);
	}
}

// A sparse 1 GB runtime cost 20 s and 1.1 GB before it was found to be no texture.
TEST_F(RenderSceneTest, TextureLargerThanATextureMayBeIsNotRead)
{
	QFile file(QString::fromUtf8(path("huge.texture")));
	ASSERT_TRUE(file.open(QIODevice::WriteOnly));
	ASSERT_TRUE(file.resize(qint64(1) << 30));
	file.close();
	uint32_t color = 7;
	String error;
	EXPECT_FALSE(RenderScene::averageTextureColor(String(path("huge.texture").constData()), color, &error));
	EXPECT_EQ(std::string(error.get()), "Can't read image \"" + std::string(path("huge.texture").constData())
		+ "\": the file is 1.00 GB, larger than the 256.0 MB allowed");
	EXPECT_EQ(color, 7u);
}

// A header of a few bytes claiming the largest picture: refused before its pixels are allocated.
TEST_F(RenderSceneTest, TextureClaimingMorePixelsThanATextureMayHoldIsNotDecoded)
{
	QByteArray header("OTEX", 4);
	for (quint32 value : {2u, 32768u, 32768u})
		header.append(reinterpret_cast<const char *>(&value), 4);
	header.append(QByteArray(64, '\0'));
	QFile file(QString::fromUtf8(path("claims.texture")));
	ASSERT_TRUE(file.open(QIODevice::WriteOnly));
	ASSERT_EQ(file.write(header), header.size());
	file.close();
	uint32_t color = 7;
	String error;
	EXPECT_FALSE(RenderScene::averageTextureColor(String(path("claims.texture").constData()), color, &error));
	EXPECT_NE(std::string(error.get()).find("its picture would take 4.00 GB, more than the 256.0 MB allowed"),
		std::string::npos) << error.get();
	EXPECT_EQ(color, 7u);
}

TEST_F(RenderSceneTest, ItemsFollowTheWorldsMeshNodes)
{
	const QByteArray world = R"({"nodes": [
		{"id": 1, "name": "box", "type": "mesh", "mesh": ")" + path("cube.mesh") + R"(", "materials": [")"
		+ path("plain.mat") + R"("]},
		{"id": 2, "name": "group", "type": "dummy", "children": [3],
		 "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 10,0,0,1]},
		{"id": 3, "name": "moved", "type": "mesh", "mesh": ")" + path("cube.mesh") + R"(",
		 "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, 0,5,0,1]},
		{"id": 4, "name": "lost", "type": "mesh", "mesh": ")" + path("none.mesh") + R"("}]})";
	ASSERT_TRUE(Orvanta::World::load(folder.write("w.world", world).toUtf8().constData()));

	RenderScene scene;
	scene.setHighlighted({3});
	scene.update();
	ASSERT_EQ(scene.getItems().size(), 2) << "the node whose mesh cannot be read is left out";
	EXPECT_EQ(scene.getItems()[0].id, 1);
	ASSERT_EQ(scene.getItems()[0].colors.size(), 1);
	EXPECT_EQ(scene.getItems()[0].colors[0], RenderScene::DEFAULT_COLOR) << "grey until its material is prepared";
	EXPECT_EQ(scene.getNumUnprepared(), 1);
	Orvanta::Materials::flushShadersCompiling();
	EXPECT_TRUE(scene.refreshColors());
	EXPECT_FALSE(scene.refreshColors()) << "nothing prepared since";
	EXPECT_EQ(scene.getNumUnprepared(), 0);
	EXPECT_EQ(scene.getItems()[0].colors[0], Image::pack(128, 255, 64));
	// A world loaded again reads its materials again; the colour they had is drawn meanwhile.
	scene.clearCache();
	scene.update();
	EXPECT_EQ(Orvanta::Materials::getNumPreparing(), 1);
	EXPECT_EQ(scene.getItems()[0].colors[0], Image::pack(128, 255, 64));
	Orvanta::Materials::flushShadersCompiling();
	EXPECT_EQ(Orvanta::Materials::getNumPreparing(), 0);
	EXPECT_FALSE(scene.getItems()[0].highlighted);
	EXPECT_EQ(scene.getItems()[1].id, 3);
	EXPECT_EQ(scene.getItems()[1].transform.getTranslate(), Orvanta::Math::dvec3(10, 5, 0)) << "parent applied";
	EXPECT_TRUE(scene.getItems()[1].highlighted);
	EXPECT_EQ(scene.getItems()[0].mesh, scene.getItems()[1].mesh) << "one mesh read per path";

	scene.setHighlighted({1});
	EXPECT_TRUE(scene.getItems()[0].highlighted);
	EXPECT_FALSE(scene.getItems()[1].highlighted);

	Orvanta::World::unload();
	scene.update();
	EXPECT_TRUE(scene.getItems().empty());
}

TEST_F(RenderSceneTest, ItemsCarryTexelScalesAndTheBakedSky)
{
	// two.texture has 2 pixels; the child's UV scale multiplies them by 8 x 4.
	folder.write("scaled.mat", R"({"parent": ")" + path("textured.mat") + R"(", "parameters": {"uv_scale": [8, 4]}})");
	folder.write("badscale.mat", R"({"parent": ")" + path("textured.mat") + R"(", "parameters": {"uv_scale": ["x", 4]}})");
	const QByteArray world = R"({"nodes": [{"id": 7, "name": "box", "type": "mesh", "mesh": ")" + path("cube.mesh")
		+ R"(", "materials": [")" + path("textured.mat") + R"(", ")" + path("scaled.mat") + R"(", ")"
		+ path("plain.mat") + R"(", ")" + path("badscale.mat") + R"(", ")" + path("magic.texture") + R"("]}]})";
	ASSERT_TRUE(Orvanta::World::load(folder.write("w.world", world).toUtf8().constData()));

	RenderScene scene;
	scene.update();
	ASSERT_EQ(scene.getItems().size(), 1);
	EXPECT_EQ(scene.getItems()[0].texel_scales, (Orvanta::Vector<double>{0.0, 0.0, 0.0, 0.0, 0.0})) << "none until prepared";
	Orvanta::Materials::flushShadersCompiling();
	EXPECT_TRUE(scene.refreshColors());
	EXPECT_EQ(scene.getItems()[0].texel_scales, (Orvanta::Vector<double>{2.0, 64.0, 0.0, 2.0, 0.0}));
	EXPECT_EQ(scene.getItems()[0].sky_visibility, nullptr) << "nothing baked yet";

	ASSERT_TRUE(Orvanta::BakeLighting::start());
	while (Orvanta::BakeLighting::isBaking())
		Orvanta::BakeLighting::update();
	scene.update();
	ASSERT_NE(scene.getItems()[0].sky_visibility, nullptr);
	EXPECT_EQ(scene.getItems()[0].sky_visibility->size(), 8);
	Orvanta::BakeLighting::reset();
}

namespace
{

// Registers every asset and runtime of a data folder with the engine, as the editor's scan does.
void registerGuids(const QString &data)
{
	const QRegularExpression guid_key(QStringLiteral("\"guid\"\\s*:\\s*\"([0-9a-f]{40})\""));
	QDirIterator it(data, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
	while (it.hasNext())
	{
		const QString file = it.next();
		Orvanta::OGUID guid;
		if (file.contains(QStringLiteral("/.runtimes/")))
		{
			if (file.endsWith(QStringLiteral(".meta")))
				continue;
			guid.setString(QFileInfo(file).fileName().left(40).toLatin1().constData());
			Orvanta::FileSystem::addGUID(file.toUtf8().constData(), guid);
			continue;
		}
		if (!file.endsWith(QStringLiteral(".meta")))
			continue;
		QFile meta(file);
		if (!meta.open(QIODevice::ReadOnly))
			continue;
		const QRegularExpressionMatch match = guid_key.match(QString::fromUtf8(meta.readAll()));
		if (match.hasMatch() && guid.setString(match.captured(1).toLatin1().constData()))
			Orvanta::FileSystem::addGUID(file.chopped(5).toUtf8().constData(), guid);
	}
}

} // namespace

TEST(RenderSampleWorldTest, TheSampleWorldIsDrawn)
{
	const QString data = QStringLiteral(ORVANTA_SAMPLE_DATA);
	Orvanta::FileSystem::setDataPath(data.toUtf8().constData());
	registerGuids(data);
	ASSERT_TRUE(Orvanta::World::load("meadow.world"));

	RenderScene scene;
	scene.update();
	// The ground, three rocks, and one node of every other mesh class: the cluster, clutter and
	// fence draw one item per instance, the reference its content.
	EXPECT_EQ(scene.getItems().size(), 160);
	Orvanta::Materials::flushShadersCompiling();
	EXPECT_TRUE(scene.refreshColors());
	EXPECT_EQ(scene.getNumUnprepared(), 0);

	Orvanta::Camera camera = cameraAt(Orvanta::Math::dvec3(-14, -14, 9));
	Orvanta::RenderSettings settings;
	Image image(320, 240);
	Orvanta::Renderer::render(camera, scene.getItems(), image, settings);
	int drawn = 0;
	std::set<uint32_t> colors;
	for (int y = 0; y < image.getHeight(); ++y)
		for (int x = 0; x < image.getWidth(); ++x)
			if (image.getPixel(x, y) != settings.background)
			{
				++drawn;
				colors.insert(image.getPixel(x, y));
			}
	EXPECT_GT(drawn, image.getWidth() * image.getHeight() / 3);
	EXPECT_GE(colors.size(), 3u) << "ground and lit and shaded rock faces";

	// The whole world (76 vertices) bakes in a handful of frames, and its shading then changes.
	ASSERT_TRUE(Orvanta::BakeLighting::start());
	int frames = 0;
	while (Orvanta::BakeLighting::isBaking() && frames < 100)
	{
		Orvanta::BakeLighting::update();
		++frames;
	}
	EXPECT_FALSE(Orvanta::BakeLighting::isBaking());
	EXPECT_LE(frames, 6) << "a slice takes 16 vertices at least";
	scene.update();
	Image baked(320, 240);
	Orvanta::Renderer::render(camera, scene.getItems(), baked, settings);
	int darker = 0;
	for (int y = 0; y < image.getHeight(); ++y)
		for (int x = 0; x < image.getWidth(); ++x)
			darker += Image::red(baked.getPixel(x, y)) < Image::red(image.getPixel(x, y));
	EXPECT_GT(darker, 0) << "the ground under the rocks sees less sky";
	Orvanta::BakeLighting::reset();

	Orvanta::World::unload();
	Orvanta::Materials::shutdown();
	Orvanta::FileSystem::setDataPath("");
}

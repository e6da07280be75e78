#include "TempFolder.h"

#include <zedaraveri/as/TextureFile.h>
#include <zedaraveri/render/NodeRenderer.h>
#include <zedaraveri/render/PreviewData.h>
#include <zedaraveri/render/TextureTransfer.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>
#include <Orvanta/ObjectMeshStatic.h>

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <utility>

using Orvanta::Image;
using Orvanta::Material;
using Orvanta::Materials;
using Orvanta::ObjectMeshStatic;
using Orvanta::Ptr;

namespace
{

const char *const PREVIEW_MESH = "editor2/meshes/custom_material_preview.mesh";
const char *const PREVIEW_CHECKER = "editor2/textures/surface_texture_for_preview.texture";
const int SIDE = 64;

class NodeRendererTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		Orvanta::FileSystem::setDataPath(folder.path().toUtf8().constData());
		QString error;
		ASSERT_TRUE(render::writeMaterialPreviewMesh(folder.file(PREVIEW_MESH), &error)) << qPrintable(error);
		ASSERT_TRUE(render::writePreviewCheckerTexture(folder.file(PREVIEW_CHECKER), &error)) << qPrintable(error);
		// Red above 22.5 degrees north, green below: the preview looks from above, it sees both.
		QImage bands(64, 64, QImage::Format_RGBA8888);
		for (int y = 0; y < 64; ++y)
			for (int x = 0; x < 64; ++x)
				bands.setPixel(x, y, y < 24 ? qRgb(255, 0, 0) : qRgb(0, 255, 0));
		as::TextureFile::Header header;
		folder.write("textures/bands.texture", as::TextureFile::write(bands, header));

		preview = ObjectMeshStatic::create(PREVIEW_MESH);
		ASSERT_EQ(preview->getNumSurfaces(), 1) << preview->getMeshError().get();
		preview->setLifetime(Orvanta::Node::LIFETIME_MANUAL);
		preview->setSurfaceCustomTextureEnabled(true, 0);
		preview->setSurfaceCustomTexturePath(PREVIEW_CHECKER, 0);
		preview->setEnabled(false);
	}
	void TearDown() override
	{
		Materials::holdWorker(false);
		Materials::shutdown();
		Orvanta::FileSystem::setDataPath("");
	}

	Ptr<Material> material(const QString &name, const QByteArray &json)
	{
		folder.write(name, json);
		const Orvanta::OGUID guid = Orvanta::OGUID::generate();
		EXPECT_TRUE(Orvanta::FileSystem::addGUID(name.toUtf8().constData(), guid));
		return Materials::findMaterialByFileGUID(guid);
	}

	// The preview's picture, as the similar-asset search takes it: recorded, then read back.
	Ptr<Orvanta::Texture> record(const Ptr<Material> &material)
	{
		preview->setMaterial(material, 0);
		Ptr<Orvanta::Texture> target = NodeRenderer::createTexture2D(SIDE, 1);
		renderer.saveNodes();
		renderer.addNode(preview);
		EXPECT_TRUE(renderer.renderTexture(target));
		renderer.restoreNodes();
		return target;
	}
	static Image readBack(const Ptr<Orvanta::Texture> &target)
	{
		TextureTransfer transfer;
		transfer.asyncTransferRender(target);
		EXPECT_TRUE(transfer.wait(nullptr, 30000));
		Image image;
		EXPECT_TRUE(transfer.takeImage(image));
		EXPECT_EQ(image.getWidth(), SIDE);
		return image;
	}
	Image picture(const Ptr<Material> &material) { return readBack(record(material)); }

	TempFolder folder;
	NodeRenderer renderer;
	Ptr<ObjectMeshStatic> preview;
};

int countDifferent(const Image &a, const Image &b, int tolerance = 0)
{
	int different = 0;
	for (int y = 0; y < a.getHeight(); ++y)
		for (int x = 0; x < a.getWidth(); ++x)
		{
			const uint32_t p = a.getPixel(x, y);
			const uint32_t q = b.getPixel(x, y);
			if (std::abs(Image::red(p) - Image::red(q)) > tolerance ||
				std::abs(Image::green(p) - Image::green(q)) > tolerance ||
				std::abs(Image::blue(p) - Image::blue(q)) > tolerance)
				++different;
		}
	return different;
}

// Pixels whose channel stands out: twice either other channel and at least 40.
int countDominant(const Image &image, int channel)
{
	int count = 0;
	for (int y = 0; y < image.getHeight(); ++y)
		for (int x = 0; x < image.getWidth(); ++x)
		{
			const uint32_t p = image.getPixel(x, y);
			const int c[3] = {Image::red(p), Image::green(p), Image::blue(p)};
			if (c[channel] >= 40 && c[channel] > 2 * c[(channel + 1) % 3] && c[channel] > 2 * c[(channel + 2) % 3])
				++count;
		}
	return count;
}

} // namespace

TEST_F(NodeRendererTest, MaterialsOfOneLookGiveOnePictureAndOthersAnother)
{
	const Image red = picture(material("red.mat", R"({"parameters": {"albedo_color": [1, 0, 0, 1]}})"));
	const Image red_again = picture(material("other/red.mat", R"({"name": "Red too", "parameters": {"albedo_color": [1, 0, 0, 1]}})"));
	const Image blue = picture(material("blue.mat", R"({"parameters": {"albedo_color": [0, 0, 1, 1]}})"));
	const Image textured = picture(material("bands.mat", R"({"textures": {"albedo": "textures/bands.texture"}})"));

	EXPECT_EQ(countDifferent(red, red_again), 0);
	EXPECT_GT(countDominant(red, 0), SIDE * SIDE / 4) << "the sphere fills the picture";
	EXPECT_EQ(countDominant(red, 2), 0);
	EXPECT_GT(countDominant(blue, 2), SIDE * SIDE / 4);
	EXPECT_EQ(countDominant(blue, 0), 0);
	// The material's own texture, not the checker, shows on the sphere: both its bands.
	EXPECT_GT(countDominant(textured, 0), SIDE * 4);
	EXPECT_GT(countDominant(textured, 1), SIDE * 4);
	EXPECT_EQ(textured.getPixel(0, 0), red.getPixel(0, 0)) << "one background";
	EXPECT_NE(red.getPixel(0, 0), red.getPixel(SIDE / 2, SIDE / 2));

	// A material without a texture shows the surface's custom texture.
	preview->setSurfaceCustomTextureEnabled(false, 0);
	const Image red_plain = picture(Materials::findMaterialByFileGUID(Orvanta::FileSystem::getGUID("red.mat")));
	EXPECT_GT(countDifferent(red, red_plain), SIDE * 4) << "the checker's cells";
	// One that cannot be read leaves the material's colour alone.
	preview->setSurfaceCustomTextureEnabled(true, 0);
	preview->setSurfaceCustomTexturePath("editor2/textures/missing.texture", 0);
	EXPECT_EQ(countDifferent(picture(Materials::findMaterialByFileGUID(Orvanta::FileSystem::getGUID("red.mat"))), red_plain), 0);
}

TEST_F(NodeRendererTest, TheDrawingIsASnapshotAndPreparesWhatIsNotPreparedYet)
{
	const Ptr<Material> red = material("red.mat", R"({"parameters": {"albedo_color": [1, 0, 0, 1]}})");
	const Ptr<Material> blue = material("blue.mat", R"({"parameters": {"albedo_color": [0, 0, 1, 1]}})");
	Materials::flushShadersCompiling();
	ASSERT_TRUE(red->isPrepared());
	const Image expected = picture(red);

	// Changed after recording: the recorded drawing keeps what it saw.
	const Ptr<Orvanta::Texture> target = record(red);
	preview->setMaterial(blue, 0);
	preview->setTransform(Orvanta::Math::dmat4::translation(Orvanta::Math::dvec3(0, 0, 5)));
	preview->setSurfaceCustomTexturePath("", 0);
	EXPECT_EQ(countDifferent(readBack(target), expected), 0);

	// Not prepared when recorded (the engine's worker is held): the drawing prepares it itself.
	preview->setTransform(Orvanta::Math::dmat4());
	preview->setSurfaceCustomTexturePath(PREVIEW_CHECKER, 0);
	Materials::holdWorker(true);
	const Ptr<Material> late = material("late.mat", R"({"parameters": {"albedo_color": [1, 0, 0, 1]}})");
	ASSERT_FALSE(late->isPrepared());
	EXPECT_EQ(countDifferent(picture(late), expected), 0);
	EXPECT_FALSE(late->isPrepared()) << "the GUI thread's material is left to the engine";
}

TEST_F(NodeRendererTest, TheCameraTakesTheNodesInWhereverAndHoweverLargeTheyAre)
{
	const Ptr<Material> red = material("red.mat", R"({"parameters": {"albedo_color": [1, 0, 0, 1]}})");
	const Image at_origin = picture(red);
	// Inscribed: the sphere reaches the middle of each side, not the corners.
	const uint32_t background = at_origin.getPixel(0, 0);
	const std::pair<int, int> corners[] = {{0, 0}, {SIDE - 1, 0}, {0, SIDE - 1}, {SIDE - 1, SIDE - 1}};
	for (const auto &corner : corners)
		EXPECT_EQ(at_origin.getPixel(corner.first, corner.second), background);
	const std::pair<int, int> sides[] = {{SIDE / 2, 1}, {SIDE / 2, SIDE - 2}, {1, SIDE / 2}, {SIDE - 2, SIDE / 2}};
	for (const auto &side : sides)
		EXPECT_NE(at_origin.getPixel(side.first, side.second), background) << side.first << "," << side.second;

	Orvanta::Math::dmat4 moved = Orvanta::Math::dmat4::translation(Orvanta::Math::dvec3(100, -40, 7));
	moved(0, 0) = moved(1, 1) = moved(2, 2) = 25.0;
	preview->setTransform(moved);
	// Rounding may move an edge pixel, no more.
	EXPECT_LE(countDifferent(picture(red), at_origin, 2), SIDE);

	// Further away, the same sphere still fills the picture.
	renderer.distance = 3.0;
	const Image far = picture(red);
	EXPECT_NE(far.getPixel(SIDE / 2, 1), background);
	EXPECT_EQ(far.getPixel(0, 0), background);
	renderer.distance = 0.5;
	EXPECT_NE(picture(red).getPixel(SIDE / 2, SIDE / 2), background) << "inside the sphere counts as just outside";
}

TEST_F(NodeRendererTest, NothingToDrawRecordsNothing)
{
	const Ptr<ObjectMeshStatic> missing = ObjectMeshStatic::create("editor2/meshes/missing.mesh");
	struct Row
	{
		const char *name;
		Ptr<Orvanta::Node> node;
		bool target;
	};
	const Row rows[] = {
		{"no node", nullptr, true},
		{"a node that draws nothing", Orvanta::Node::create(Orvanta::Node::NODE_DUMMY), true},
		{"an object whose mesh is missing", missing, true},
		{"no target", preview, false},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		const Ptr<Orvanta::Texture> target = row.target ? NodeRenderer::createTexture2D(SIDE, 1) : nullptr;
		renderer.saveNodes();
		renderer.addNode(row.node);
		EXPECT_FALSE(renderer.renderTexture(target));
		renderer.restoreNodes();
		if (target)
			EXPECT_FALSE(target->hasPendingDrawing());
	}
	EXPECT_TRUE(renderer.getNodes().empty()) << "every saveNodes undone";
}

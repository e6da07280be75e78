#include "TestProject.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/TextureFile.h>
#include <zedaraveri/as/TextureImportParams.h>

#include <Orvanta/Image.h>
#include <Orvanta/TextureFile.h>

#include <QBuffer>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using Orvanta::Image;

namespace
{

// A picture of every pixel its own colour and alpha, or (for R32F) depths far past 1.
Image picture(int format, int width = 6, int height = 4)
{
	Image image;
	EXPECT_TRUE(image.create2D(width, height, format));
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
		{
			Image::PixelF p;
			if (format == Image::FORMAT_R32F)
				p.r = 100.0f + 12.5f * float(x) - 0.25f * float(y);
			else
				p = Image::PixelF{float(x) / float(width), float(y) / float(height), 0.5f, 1.0f - 0.1f * float(x)};
			image.set2DF(x, y, p);
		}
	return image;
}

void save(const TestProject &project, const Image &image, const QString &relative)
{
	Orvanta::String error;
	ASSERT_TRUE(image.save(project.path(relative).toUtf8().constData(), &error)) << error.get();
}

as::Collection withFormat(int imageFormat, bool flipY = false)
{
	as::TextureImportParams params;
	params.setImageFormat(imageFormat);
	params.setFlipY(flipY);
	as::Collection collection;
	params.toParams(collection);
	return collection;
}

// The picture saved at `path` through the engine's writers, then imported with `params`.
Orvanta::OGUID saveAndImport(const TestProject &project, as::AssetManager &manager, const Image &source,
	const char *path, const as::Collection &params)
{
	save(project, source, path);
	return manager.importSync(path, params);
}

// The runtime of an imported texture asset: its header and pixels as stored.
struct Runtime
{
	QByteArray bytes;
	Orvanta::TextureFile::Header header;
	Image pixels;
};

Runtime runtimeOf(as::AssetManager &manager, const Orvanta::OGUID &guid)
{
	Runtime runtime;
	const as::Asset asset = manager.asset(guid);
	EXPECT_FALSE(asset.isBlocked()) << manager.importError(guid).toStdString();
	QFile file(asset.findPRuntime().path());
	EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << asset.findPRuntime().path().toStdString();
	runtime.bytes = file.readAll();
	Orvanta::String error;
	EXPECT_TRUE(Orvanta::TextureFile::readAsStored(runtime.bytes.constData(), size_t(runtime.bytes.size()), runtime.header,
		runtime.pixels, &error))
		<< error.get();
	return runtime;
}

bool samePixels(const Image &a, const Image &b)
{
	return a.getFormat() == b.getFormat() && a.getWidth() == b.getWidth() && a.getHeight() == b.getHeight()
		&& a.getNumLayers() == b.getNumLayers()
		&& std::memcmp(a.getPixels(), b.getPixels(), a.getLayerSize() * size_t(a.getNumLayers())) == 0;
}

} // namespace

// TGA, PSD, DDS and TIFF files decode through the engine's readers; by default the runtime is RGBA8,
// as every runtime was, with greyscale spread over red, green and blue.
TEST(TextureImport, EngineReadersDecodeTheFilesQtCannot)
{
	struct Row
	{
		const char *path;
		int format;
	};
	const Row rows[] = {
		{"textures/rgba.tga", Image::FORMAT_RGBA8},
		{"textures/grey.tga", Image::FORMAT_R8},
		{"textures/rgb.psd", Image::FORMAT_RGB8},
		{"textures/rgba.psd", Image::FORMAT_RGBA8},
		{"textures/rgba.dds", Image::FORMAT_RGBA8},
		{"textures/rgb.TIF", Image::FORMAT_RGB8},
		{"textures/grey.tiff", Image::FORMAT_R8},
	};
	TestProject project;
	project.write("textures/.keep", "");
	auto manager = project.open();
	ASSERT_TRUE(manager);
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.path);
		const Image source = picture(row.format);
		const Orvanta::OGUID guid = saveAndImport(project, *manager, source, row.path, as::Collection());
		ASSERT_FALSE(guid.isEmpty());
		EXPECT_EQ(manager->asset(guid).type(), as::ASSET_TYPE_TEXTURE);
		const Runtime runtime = runtimeOf(*manager, guid);
		EXPECT_EQ(runtime.header.format, 25u);
		EXPECT_EQ(runtime.header.pixel_format, Orvanta::TextureFile::PIXEL_FORMAT_RGBA8);
		Image expected = source;
		ASSERT_TRUE(row.format == Image::FORMAT_R8 ? expected.convertGreyToFormat(Image::FORMAT_RGBA8)
												   : expected.convertToFormat(Image::FORMAT_RGBA8));
		EXPECT_TRUE(samePixels(runtime.pixels, expected));
		// The editor reads it as the engine does.
		as::TextureFile::Header header;
		QImage image;
		QString error;
		ASSERT_TRUE(as::TextureFile::read(runtime.bytes, &header, &image, &error)) << error.toStdString();
		EXPECT_EQ(image.pixel(1, 2), qRgba(expected.get2D(1, 2).r, expected.get2D(1, 2).g, expected.get2D(1, 2).b,
										 expected.get2D(1, 2).a));
	}
}

// A depth map saved as R32F and imported with the R32F code keeps its values; RGB8 drops alpha and
// R8 keeps one channel, whichever reader decoded the file.
TEST(TextureImport, TheRuntimeHoldsThePixelFormatItsCodeNames)
{
	struct Row
	{
		const char *path;
		int source_format;
		int code;
		int runtime_format;
	};
	const Row rows[] = {
		{"depth/depth.dds", Image::FORMAT_R32F, as::TextureImportParams::FORMAT_R32F, Image::FORMAT_R32F},
		{"depth/depth.tif", Image::FORMAT_R32F, as::TextureImportParams::FORMAT_R32F, Image::FORMAT_R32F},
		{"colour/a.png", Image::FORMAT_RGBA8, as::TextureImportParams::FORMAT_RGB8, Image::FORMAT_RGB8},
		{"colour/a.jpg", Image::FORMAT_RGB8, as::TextureImportParams::FORMAT_RGB8, Image::FORMAT_RGB8},
		{"colour/b.tga", Image::FORMAT_RGBA8, as::TextureImportParams::FORMAT_RGB8, Image::FORMAT_RGB8},
		{"colour/c.tga", Image::FORMAT_RGBA8, as::TextureImportParams::FORMAT_R8, Image::FORMAT_R8},
		{"colour/d.png", Image::FORMAT_RGBA8, as::TextureImportParams::FORMAT_R8, Image::FORMAT_R8},
		{"colour/e.psd", Image::FORMAT_RGBA8, as::TextureImportParams::FORMAT_RG8, Image::FORMAT_RG8},
		{"colour/f.dds", Image::FORMAT_RGBA8, as::TextureImportParams::FORMAT_RGB16F, Image::FORMAT_RGB16F},
		{"colour/g.png", Image::FORMAT_RGBA8, as::TextureImportParams::FORMAT_R32F, Image::FORMAT_R32F},
		{"colour/h.dds", Image::FORMAT_RGBA8, 99, Image::FORMAT_RGBA8},
	};
	TestProject project;
	project.write("depth/.keep", "");
	project.write("colour/.keep", "");
	auto manager = project.open();
	ASSERT_TRUE(manager);
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.path);
		const Image source = picture(row.source_format);
		const Orvanta::OGUID guid = saveAndImport(project, *manager, source, row.path, withFormat(row.code));
		ASSERT_FALSE(guid.isEmpty());
		const Runtime runtime = runtimeOf(*manager, guid);
		EXPECT_EQ(runtime.header.format, uint32_t(row.code));
		EXPECT_EQ(Orvanta::TextureFile::imageFormatOf(runtime.header.pixel_format), row.runtime_format);
		ASSERT_EQ(runtime.pixels.getFormat(), row.runtime_format);
		ASSERT_EQ(runtime.pixels.getWidth(), source.getWidth());
		// What the file kind keeps, then the runtime's format (a JPEG's pixels are the decoder's).
		Image expected;
		ASSERT_TRUE(expected.loadAsStored(project.path(row.path).toUtf8().constData()));
		if (std::string(row.path).find(".png") != std::string::npos)
			ASSERT_TRUE(expected.convertToFormat(Image::FORMAT_RGBA8)) << "Qt decodes it to RGBA";
		ASSERT_TRUE(expected.convertToFormat(row.runtime_format));
		EXPECT_TRUE(samePixels(runtime.pixels, expected));
	}
	// The depths themselves, not their 8-bit shadow.
	const Runtime depth = runtimeOf(*manager, manager->asset("depth/depth.dds").guid());
	EXPECT_EQ(depth.pixels.get2DF(3, 2).r, 100.0f + 37.5f - 0.5f);

	// Without a code, the depth map becomes an RGBA8 picture as before.
	const Orvanta::OGUID guid = manager->reimportSync(manager->asset("depth/depth.dds").guid(),
		withFormat(as::TextureImportParams::FORMAT_AUTO));
	const Runtime automatic = runtimeOf(*manager, guid);
	EXPECT_EQ(automatic.pixels.getFormat(), Image::FORMAT_RGBA8);
	EXPECT_EQ(automatic.header.format, 25u);
	EXPECT_EQ(automatic.pixels.getPixel(3, 2), Image::pack(255, 0, 0, 255)) << "clamped to 0..1";
}

// A PNG or JPEG file imported without a new format is written exactly as before the formats came.
TEST(TextureImport, ImportsThatAskForNoNewFormatAreUnchanged)
{
	QImage picture(9, 7, QImage::Format_RGBA8888);
	for (int y = 0; y < 7; ++y)
		for (int x = 0; x < 9; ++x)
			picture.setPixel(x, y, qRgba(x * 25, y * 30, 7, 255 - x * 10));
	QByteArray png;
	QBuffer buffer(&png);
	buffer.open(QIODevice::WriteOnly);
	ASSERT_TRUE(picture.save(&buffer, "PNG"));
	TestProject project;
	project.write("textures/a.png", png);
	project.write("textures/b.png", png);
	auto manager = project.open();
	ASSERT_TRUE(manager);
	for (const auto &row : {std::make_pair("textures/a.png", as::TextureImportParams::FORMAT_AUTO),
			 std::make_pair("textures/b.png", as::TextureImportParams::FORMAT_RGBA8)})
	{
		SCOPED_TRACE(row.first);
		const Orvanta::OGUID guid = manager->reimportSync(manager->asset(row.first).guid(), withFormat(row.second, true));
		const Runtime runtime = runtimeOf(*manager, guid);
		EXPECT_EQ(runtime.header.flags & as::TextureFile::FLAG_FLIP_Y, quint32(as::TextureFile::FLAG_FLIP_Y));
		as::TextureFile::Header header;
		header.format = 25;
		header.mipmapType = 1;
		header.flags = runtime.header.flags;
		QImage decoded;
		ASSERT_TRUE(decoded.loadFromData(png));
		EXPECT_EQ(runtime.bytes, as::TextureFile::write(decoded, png, header));
	}
}

TEST(TextureImport, FlipYTurnsTheRowsOfEveryFormat)
{
	TestProject project;
	project.write("textures/.keep", "");
	auto manager = project.open();
	ASSERT_TRUE(manager);
	const Image source = picture(Image::FORMAT_R32F);
	const Orvanta::OGUID guid = saveAndImport(project, *manager, source, "textures/depth.dds",
		withFormat(as::TextureImportParams::FORMAT_R32F, true));
	const Runtime runtime = runtimeOf(*manager, guid);
	EXPECT_EQ(runtime.header.flags & Orvanta::TextureFile::FLAG_FLIPPED_ROWS, Orvanta::TextureFile::FLAG_FLIPPED_ROWS);
	Image expected = source;
	expected.flipY();
	EXPECT_TRUE(samePixels(runtime.pixels, expected));
}

// A ".texture" file is a texture asset whose runtime is a copy of it, once the engine has read it
// whole; a damaged one is blocked.
TEST(TextureImport, TextureFilesAreCheckedAndCopied)
{
	TestProject project;
	project.write("atlases/.keep", "");
	auto manager = project.open();
	ASSERT_TRUE(manager);
	Image lighting;
	ASSERT_TRUE(lighting.create2DArray(8, 4, 4, Image::FORMAT_RGBA16F));
	for (int layer = 0; layer < 4; ++layer)
		for (int y = 0; y < 4; ++y)
			for (int x = 0; x < 8; ++x)
				lighting.set2DF(x, y, Image::PixelF{float(layer), float(x) / 8.0f, float(y) / 4.0f, 1.0f}, layer);
	save(project, lighting, "atlases/lighting.texture");
	save(project, picture(Image::FORMAT_R32F), "atlases/depth.texture");
	for (const char *path : {"atlases/lighting.texture", "atlases/depth.texture"})
	{
		SCOPED_TRACE(path);
		const Orvanta::OGUID guid = manager->importSync(path, as::Collection());
		ASSERT_FALSE(guid.isEmpty());
		EXPECT_EQ(manager->asset(guid).type(), as::ASSET_TYPE_TEXTURE);
		const Runtime runtime = runtimeOf(*manager, guid);
		EXPECT_EQ(runtime.bytes, project.read(path)) << "the runtime is the file itself";
		EXPECT_NE(manager->asset(guid).findPRuntime().path(), project.path(path));
	}
	EXPECT_EQ(runtimeOf(*manager, manager->asset("atlases/lighting.texture").guid()).pixels.getNumLayers(), 4);

	// Damaged: cut short, and a file that is no texture at all.
	const QByteArray good = project.read("atlases/depth.texture");
	project.write("atlases/cut.texture", good.left(good.size() - 3));
	project.write("atlases/other.texture", "not a texture");
	struct Row
	{
		const char *path;
		const char *reason;
	};
	for (const Row &row : {Row{"atlases/cut.texture", "the texture cannot be read (the file size does not match the picture)"},
			 Row{"atlases/other.texture", "the texture cannot be read (not a texture file"}})
	{
		SCOPED_TRACE(row.path);
		const Orvanta::OGUID guid = manager->importSync(row.path, as::Collection());
		ASSERT_FALSE(guid.isEmpty()) << "an asset either way";
		EXPECT_TRUE(manager->asset(guid).isBlocked());
		EXPECT_TRUE(manager->importError(guid).startsWith(QLatin1String(row.reason))) << manager->importError(guid).toStdString();
		EXPECT_FALSE(manager->asset(guid).hasPRuntime());
	}
}

TEST(TextureImport, DamagedFilesForTheEngineReadersAreBlockedWithTheReason)
{
	TestProject project;
	project.write("textures/.keep", "");
	auto manager = project.open();
	ASSERT_TRUE(manager);
	save(project, picture(Image::FORMAT_RGBA8), "textures/good.tga");
	const QByteArray tga = project.read("textures/good.tga");
	save(project, picture(Image::FORMAT_RGBA8), "textures/good.psd");
	const QByteArray psd = project.read("textures/good.psd");
	struct Row
	{
		const char *path;
		QByteArray bytes;
		const char *reason;
	};
	const Row rows[] = {
		{"textures/cut.tga", tga.left(50), "the image cannot be decoded (the TGA file ends before its pixels do)"},
		{"textures/cut.psd", psd.left(psd.size() - 2), "the image cannot be decoded (the PSD file ends before its pixels do)"},
		{"textures/block.dds", QByteArray("DDS ", 4) + QByteArray(124, '\0'), "the image cannot be decoded (a DDS header of 0 bytes"},
		{"textures/text.tif", "not a tiff", "the image cannot be decoded (not a texture file, PNG or JPEG image"},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.path);
		project.write(row.path, row.bytes);
		const Orvanta::OGUID guid = manager->importSync(row.path, as::Collection());
		ASSERT_FALSE(guid.isEmpty());
		EXPECT_TRUE(manager->asset(guid).isBlocked());
		EXPECT_TRUE(manager->importError(guid).startsWith(QLatin1String(row.reason))) << manager->importError(guid).toStdString();
	}
}

#include "FuzzEntries.h"
#include "SealedInput.h"
#include "TempFolder.h"

#include <zedaraveri/as/AssetDatabase.h>
#include <zedaraveri/as/AssetIndex.h>
#include <zedaraveri/as/AssetRecords.h>

#include <Orvanta/Image.h>
#include <Orvanta/MeshAnimation.h>
#include <Orvanta/PackageOvk.h>
#include <Orvanta/TextureFile.h>

#include <QDir>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{

QByteArray readSeed(const QString &path);

struct Reader
{
	const char *corpus; // the folder under corpus/, the fuzz target's name after "fuzz_"
	int (*entry)(const uint8_t *, size_t);
};

const Reader READERS[] = {
	{"settings", read_settings_file},
	{"boot_config", read_boot_config},
	{"sidecar", read_sidecar},
	{"scan_index", read_scan_index},
	{"ovk_archive", read_ovk_archive},
	{"shortcut_preset", read_shortcut_preset},
	{"world_file", read_world_file},
	{"obj_import", import_obj},
	{"project_file", read_project_file},
	{"mesh_animation", read_mesh_animation},
	{"track", read_track},
	{"csproj", read_csproj},
	{"guid_database", read_guid_database},
	{"cleaner_ignore", read_cleaner_ignore},
	{"source_file", read_source_file},
	{"image", read_image},
	{"tga", read_tga},
	{"psd", read_psd},
	{"dds", read_dds},
};

// Each seed is fed to its reader as the fuzz target would; a seed named ok_* must be accepted and
// one named bad_* refused, any other (an input a fuzz run found) only has to end cleanly.
TEST(FuzzCorpus, SeedsEndCleanlyValidOnesAreReadDamagedOnesRefused)
{
	for (const Reader &reader : READERS)
	{
		const QDir folder(QStringLiteral(FUZZ_CORPUS_DIR "/") + QLatin1String(reader.corpus));
		const QStringList seeds = folder.entryList(QDir::Files, QDir::Name);
		EXPECT_FALSE(seeds.filter(QRegularExpression(QStringLiteral("^ok_"))).isEmpty()) << reader.corpus;
		EXPECT_GT(seeds.size(), 2) << reader.corpus;
		for (const QString &seed : seeds)
		{
			const QByteArray bytes = readSeed(folder.filePath(seed));
			const int accepted = reader.entry(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
			const std::string name = std::string(reader.corpus) + "/" + seed.toStdString();
			if (seed.startsWith(QLatin1String("ok_")))
			{
				EXPECT_EQ(accepted, 1) << name << " was refused";
			}
			else if (seed.startsWith(QLatin1String("bad_")))
			{
				EXPECT_EQ(accepted, 0) << name << " was accepted";
			}
		}
	}
}

QByteArray readSeed(const QString &path)
{
	QFile file(path);
	EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
	return file.readAll();
}

// Fuzzing seals its inputs' checksums to get past them; on a file the editor wrote that must change
// nothing, or the fuzzer would only ever feed damaged checksums.
TEST(FuzzCorpus, SealingAValidFileChangesNothing)
{
	const std::pair<const char *, std::string (*)(std::string)> formats[] = {
		{"scan_index", sealed::scan_index},
		{"ovk_archive", sealed::ovk_archive},
	};
	for (const auto &format : formats)
	{
		const QDir folder(QStringLiteral(FUZZ_CORPUS_DIR "/") + QLatin1String(format.first));
		const QStringList valid = folder.entryList({QStringLiteral("ok_*")}, QDir::Files);
		EXPECT_FALSE(valid.isEmpty()) << format.first;
		for (const QString &seed : valid)
		{
			const std::string bytes = readSeed(folder.filePath(seed)).toStdString();
			EXPECT_EQ(format.second(bytes), bytes) << format.first << "/" << seed.toStdString();
			if (bytes.size() > 20)
			{
				std::string damaged = bytes;
				damaged[bytes.size() - 10] ^= 1;
				EXPECT_NE(format.second(damaged), damaged) << format.first << "/" << seed.toStdString();
			}
		}
	}
}

// The binary seeds come from the editor's own writers, then are damaged in the ways their readers
// must refuse. Writes them into the source tree: --gtest_also_run_disabled_tests
// --gtest_filter=*WriteBinarySeeds.
QByteArray le32(quint32 value)
{
	QByteArray bytes(4, '\0');
	for (int i = 0; i < 4; i++)
		bytes[i] = char(value >> (8 * i));
	return bytes;
}

// The scan index's checksum over everything before it, so a damaged field is read past the checksum.
QByteArray withIndexChecksum(const QByteArray &body)
{
	return QByteArray::fromStdString(sealed::scan_index((body + QByteArray(8, '\0')).toStdString()));
}

std::map<QString, QByteArray> scanIndexSeeds()
{
	const QString root = QStringLiteral("/project/data/");
	as::AssetDatabase database(root);
	const std::pair<const char *, int> assets[] = {{"meshes/cube.mesh", as::ASSET_TYPE_MESH}, {"meadow.world", as::ASSET_TYPE_WORLD}};
	for (quint32 i = 0; i < 2; i++)
	{
		as::MetaData meta;
		meta.guid = Orvanta::OGUID(i + 1, 2, 3, 4, 5);
		meta.type = assets[i].second;
		meta.sourceCustom.set("note", i);
		if (i == 0)
			meta.runtimes.append({Orvanta::OGUID(9, 9, 9, 9, 9), as::RUNTIME_TYPE_MESH, true, "mesh", "cube (mesh)", {}});
		database.insertAsset(as::AssetRecords::make(root, assets[i].first, meta, {10 + i, 1000}, {20 + i, 2000}, 0));
	}
	const QByteArray good = as::AssetIndex::write(database);
	const QByteArray body = good.left(good.size() - 8);

	std::map<QString, QByteArray> seeds;
	seeds["ok_two_assets"] = good;
	seeds["empty_database"] = as::AssetIndex::write(as::AssetDatabase(root));
	seeds["bad_truncated"] = good.left(good.size() - 9);
	seeds["bad_trailing_byte"] = good + 'x';
	QByteArray flipped = good;
	flipped[good.size() / 2] = char(flipped[good.size() / 2] ^ 0x40);
	seeds["bad_checksum"] = flipped;
	seeds["bad_magic"] = withIndexChecksum("PNG\0" + body.mid(4));
	seeds["bad_asset_count_huge"] = withIndexChecksum(body.left(8) + le32(0xffffffffu) + body.mid(12));
	// The first path's byte count claims far more than the file holds.
	seeds["bad_path_size_huge"] = withIndexChecksum(body.left(12) + le32(0x7ffffff0u) + body.mid(16));
	return seeds;
}

std::map<QString, QByteArray> ovkSeeds()
{
	TempFolder folder;
	auto archive = [&](const QString &name, int compression, const std::vector<std::pair<const char *, QByteArray>> &files) {
		const QString path = folder.file(name);
		Orvanta::PackageOvk writer(compression);
		EXPECT_TRUE(writer.createPackage(path.toUtf8().constData()));
		for (const auto &file : files)
			EXPECT_TRUE(writer.writeFile(
				file.first, reinterpret_cast<const unsigned char *>(file.second.constData()), size_t(file.second.size())));
		EXPECT_TRUE(writer.close());
		return folder.read(name);
	};
	const QByteArray text = QByteArray("a mesh, a mesh, a mesh, a mesh of many words ").repeated(40);
	std::map<QString, QByteArray> seeds;
	const QByteArray stored = archive("stored", Orvanta::PackageOvk::COMPRESSION_NONE,
		{{"meadow.world.meta", "{}"}, {"meshes/cube.mesh", text}, {"empty.txt", QByteArray()}});
	seeds["ok_stored"] = stored;
	seeds["ok_zlib"] = archive("zlib", Orvanta::PackageOvk::COMPRESSION_ZLIB, {{"a.mesh", text}, {"b/c.mat", "{}"}});
	seeds["ok_lz4"] = archive("lz4", Orvanta::PackageOvk::COMPRESSION_LZ4, {{"a.mesh", text}});
	seeds["ok_no_entries"] = archive("none", Orvanta::PackageOvk::COMPRESSION_NONE, {});
	seeds["bad_magic"] = "PK\3\4" + stored.mid(4);
	seeds["bad_truncated_header"] = stored.left(40);
	seeds["bad_truncated_directory"] = stored.left(stored.size() - 5);
	QByteArray data = stored;
	data[60] = char(data[60] ^ 1);
	seeds["bad_entry_crc"] = data;
	QByteArray header = stored;
	header[12] = 1;
	seeds["bad_flags"] = header;
	return seeds;
}

std::map<QString, QByteArray> meshAnimationSeeds()
{
	// A square of two triangles that folds along its diagonal over four frames.
	Orvanta::Vector<float> positions;
	for (int frame = 0; frame < 4; ++frame)
		for (float v : {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.25f * float(frame), 0.0f, 1.0f, 0.0f})
			positions.append(v);
	Orvanta::MeshAnimation fold;
	EXPECT_TRUE(fold.setFrames(12.0, 4, {0, 1, 2, 0, 2, 3}, positions));
	Orvanta::MeshAnimation still;
	EXPECT_TRUE(still.setFrames(30.0, 0, {}, {}));
	const QByteArray good = QByteArray::fromStdString(fold.write());
	std::map<QString, QByteArray> seeds;
	seeds["ok_fold"] = good;
	seeds["ok_no_frames"] = QByteArray::fromStdString(still.write());
	seeds["bad_magic"] = "OTEX" + good.mid(4);
	seeds["bad_truncated"] = good.left(good.size() - 1);
	seeds["bad_frame_count_huge"] = good.left(12) + le32(0xffffffffu) + good.mid(16);
	seeds["bad_index_past_vertices"] = good.left(24) + le32(4) + good.mid(28);
	return seeds;
}

QByteArray encodedImage(const QImage &image, const char *format)
{
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	EXPECT_TRUE(image.save(&buffer, format)) << format;
	return bytes;
}

std::map<QString, QByteArray> imageSeeds()
{
	QImage picture(8, 4, QImage::Format_RGBA8888);
	for (int y = 0; y < picture.height(); ++y)
		for (int x = 0; x < picture.width(); ++x)
			picture.setPixel(x, y, qRgba(x * 30, y * 60, 90, 255 - x));
	const QByteArray png = encodedImage(picture, "PNG");
	const QByteArray jpeg = encodedImage(picture.convertToFormat(QImage::Format_RGB32), "JPG");
	Orvanta::TextureFile::Header header;
	header.width = quint32(picture.width());
	header.height = quint32(picture.height());
	header.format = 25;
	std::string texture;
	EXPECT_TRUE(Orvanta::TextureFile::write(header, picture.constBits(), size_t(picture.bytesPerLine()), texture));
	std::map<QString, QByteArray> seeds;
	seeds["ok_rgba.png"] = png;
	seeds["ok_grey.png"] = encodedImage(picture.convertToFormat(QImage::Format_Grayscale8), "PNG");
	seeds["ok_photo.jpg"] = jpeg;
	seeds["ok_pixels.texture"] = QByteArray::fromStdString(texture);
	seeds["bad_empty"] = QByteArray();
	seeds["bad_magic"] = "GIF89a" + png.mid(6);
	seeds["bad_truncated.png"] = png.left(png.size() / 2);
	seeds["bad_truncated.jpg"] = jpeg.left(jpeg.size() / 2);
	seeds["bad_truncated.texture"] = QByteArray::fromStdString(texture.substr(0, texture.size() - 4));
	// The header chunk claims 65536 x 65536 pixels.
	seeds["bad_claims_huge.png"] = png.left(16) + QByteArray("\0\1\0\0\0\1\0\0", 8) + png.mid(24);
	return seeds;
}

// The engine's own files of each kind, and damaged ones. Each kind's valid seeds cover its formats
// (TGA: grey, RGB, RGBA and the RLE types users hand in; PSD: grey, RGB, RGBA and RLE data; DDS: the
// legacy masks, the DX10 formats and an array).
std::string savedPicture(const Orvanta::Image &image, const char *extension)
{
	TempFolder folder;
	const QString path = folder.file(QStringLiteral("seed.") + QLatin1String(extension));
	EXPECT_TRUE(image.save(path.toUtf8().constData())) << extension;
	return folder.read(QStringLiteral("seed.") + QLatin1String(extension)).toStdString();
}

Orvanta::Image seedPicture(int format, int layers = 1)
{
	Orvanta::Image image;
	EXPECT_TRUE(layers == 1 ? image.create2D(6, 4, format) : image.create2DArray(6, 4, layers, format));
	for (int layer = 0; layer < layers; ++layer)
		for (int y = 0; y < 4; ++y)
			for (int x = 0; x < 6; ++x)
				image.set2DF(x, y, Orvanta::Image::PixelF{x / 5.0f, y / 3.0f, 0.5f, 1.0f - x / 10.0f}, layer);
	return image;
}

QByteArray bytesOf(const std::string &bytes)
{
	return QByteArray(bytes.data(), int(bytes.size()));
}

std::map<QString, QByteArray> tgaSeeds()
{
	using Orvanta::Image;
	const std::string rgba = savedPicture(seedPicture(Image::FORMAT_RGBA8), "tga");
	std::map<QString, QByteArray> seeds;
	seeds["ok_rgba"] = bytesOf(rgba);
	seeds["ok_rgb"] = bytesOf(savedPicture(seedPicture(Image::FORMAT_RGB8), "tga"));
	seeds["ok_grey"] = bytesOf(savedPicture(seedPicture(Image::FORMAT_R8), "tga"));
	// Run-length coded, bottom-up: a run of three, a run of two and one raw pixel of 3 x 2.
	QByteArray rle(18, '\0');
	rle[2] = 10;
	rle[12] = 3;
	rle[14] = 2;
	rle[16] = 24;
	seeds["ok_rle_rgb"] = rle + QByteArray("\x82\x01\x02\x03\x81\x04\x05\x06\x00\x07\x08\x09", 12);
	QByteArray grey_rle(18, '\0');
	grey_rle[2] = 11;
	grey_rle[12] = 2;
	grey_rle[14] = 2;
	grey_rle[16] = 8;
	grey_rle[17] = 0x30;
	seeds["ok_rle_grey"] = grey_rle + QByteArray("\x01\x0a\x14\x81\x1e", 5);
	seeds["bad_truncated"] = bytesOf(rgba.substr(0, 60));
	seeds["bad_header_cut"] = bytesOf(rgba.substr(0, 10));
	QByteArray mapped = bytesOf(rgba);
	mapped[2] = 1;
	seeds["bad_colour_mapped"] = mapped;
	// The header claims 65535 x 65535 pixels.
	QByteArray huge = bytesOf(rgba);
	huge[12] = huge[13] = huge[14] = huge[15] = char(0xff);
	seeds["bad_claims_huge"] = huge;
	seeds["bad_rle_past_end"] = rle + QByteArray("\xff\x01\x02\x03", 4);
	return seeds;
}

std::map<QString, QByteArray> psdSeeds()
{
	using Orvanta::Image;
	const std::string rgb = savedPicture(seedPicture(Image::FORMAT_RGB8), "psd");
	std::map<QString, QByteArray> seeds;
	seeds["ok_rgb"] = bytesOf(rgb);
	seeds["ok_rgba"] = bytesOf(savedPicture(seedPicture(Image::FORMAT_RGBA8), "psd"));
	seeds["ok_grey"] = bytesOf(savedPicture(seedPicture(Image::FORMAT_R8), "psd"));
	// A flat 4 x 2 greyscale file of PackBits rows.
	QByteArray rle("8BPS\0\1\0\0\0\0\0\0\0\1\0\0\0\2\0\0\0\4\0\x08\0\1", 26);
	rle += QByteArray(12, '\0') + QByteArray("\0\1\0\2\0\5", 6) + QByteArray("\xfd\x07\x01\x01\x02\xff\x03", 7);
	seeds["ok_rle_grey"] = rle;
	seeds["bad_truncated"] = bytesOf(rgb.substr(0, rgb.size() - 1));
	QByteArray cmyk = bytesOf(rgb);
	cmyk[25] = 4;
	seeds["bad_cmyk"] = cmyk;
	QByteArray deep = bytesOf(rgb);
	deep[23] = 16;
	seeds["bad_16_bits"] = deep;
	QByteArray huge = bytesOf(rgb);
	huge[16] = huge[20] = 0x75; // about 30000 x 30000
	seeds["bad_claims_huge"] = huge;
	QByteArray rle_bad = rle;
	rle_bad[rle_bad.size() - 5] = char(0x7f); // a literal run past its row
	seeds["bad_rle_row"] = rle_bad;
	return seeds;
}

std::map<QString, QByteArray> ddsSeeds()
{
	using Orvanta::Image;
	const std::string rgba = savedPicture(seedPicture(Image::FORMAT_RGBA8), "dds");
	const std::string depth = savedPicture(seedPicture(Image::FORMAT_R32F), "dds");
	std::map<QString, QByteArray> seeds;
	seeds["ok_rgba"] = bytesOf(rgba);
	seeds["ok_rgb"] = bytesOf(savedPicture(seedPicture(Image::FORMAT_RGB8), "dds"));
	seeds["ok_luminance"] = bytesOf(savedPicture(seedPicture(Image::FORMAT_R8), "dds"));
	seeds["ok_r32f"] = bytesOf(depth);
	seeds["ok_rgba16f"] = bytesOf(savedPicture(seedPicture(Image::FORMAT_RGBA16F), "dds"));
	seeds["ok_rgb10a2"] = bytesOf(savedPicture(seedPicture(Image::FORMAT_RGB10A2), "dds"));
	seeds["ok_array"] = bytesOf(savedPicture(seedPicture(Image::FORMAT_RGBA8, 3), "dds"));
	seeds["bad_truncated"] = bytesOf(rgba.substr(0, rgba.size() - 1));
	seeds["bad_header_cut"] = bytesOf(rgba.substr(0, 100));
	QByteArray dxt1 = bytesOf(rgba);
	dxt1[80] = 4;
	dxt1.replace(84, 4, "DXT1");
	seeds["bad_dxt1"] = dxt1;
	QByteArray cube = bytesOf(rgba);
	cube[113] = 0x2; // caps 2: a cube map
	seeds["bad_cube_map"] = cube;
	QByteArray layers = bytesOf(depth);
	layers[143] = 0x40; // over 2^30 layers
	seeds["bad_layers_huge"] = layers;
	return seeds;
}

TEST(FuzzCorpus, DISABLED_WriteBinarySeeds)
{
	const std::pair<const char *, std::map<QString, QByteArray>> corpora[] = {
		{"scan_index", scanIndexSeeds()},
		{"ovk_archive", ovkSeeds()},
		{"mesh_animation", meshAnimationSeeds()},
		{"image", imageSeeds()},
		{"tga", tgaSeeds()},
		{"psd", psdSeeds()},
		{"dds", ddsSeeds()},
	};
	for (const auto &corpus : corpora)
	{
		const QString folder = QStringLiteral(FUZZ_CORPUS_DIR "/") + QLatin1String(corpus.first);
		QDir().mkpath(folder);
		for (const auto &seed : corpus.second)
		{
			QFile file(folder + QLatin1Char('/') + seed.first);
			ASSERT_TRUE(file.open(QIODevice::WriteOnly));
			file.write(seed.second);
		}
	}
}

} // namespace

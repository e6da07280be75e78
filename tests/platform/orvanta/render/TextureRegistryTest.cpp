#include "RenderFixtures.h"
#include "TempFolder.h"

#include <Orvanta/Console.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Materials.h>
#include <Orvanta/Render.h>
#include <Orvanta/RenderScene.h>
#include <Orvanta/TextureRegistry.h>
#include <Orvanta/World.h>

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <cmath>
#include <map>
#include <string>
#include <vector>

using Orvanta::Image;
using Orvanta::String;
using Orvanta::TextureRegistry;

namespace
{

// The patterns the editor reads the listing with.
const QRegularExpression LINE_PATTERN(QStringLiteral(
	R"(^\s+(.*):\s+(?:not loaded|RAM:([BKMGT\.\d]+)\s+VRAM:([BKMGT\.\d]+)\s+\(((\w+)\s+(\d+)x(\d+))\))\s*$)"));
const QRegularExpression SIZE_PATTERN(QStringLiteral(R"(^(\d[\.\d]*)([KMGT]*)B+$)"));

// A size text read back as the editor reads it.
uint64_t parseSize(const QString &text)
{
	const QRegularExpressionMatch match = SIZE_PATTERN.match(text);
	if (!match.hasMatch())
		return UINT64_MAX;
	double value = match.captured(1).toDouble();
	const QString unit = match.captured(2);
	const QString units = QStringLiteral("KMGT");
	if (!unit.isEmpty())
		value *= std::pow(1024.0, units.indexOf(unit[0]) + 1);
	return static_cast<uint64_t>(value);
}

// A ".texture" of w x h pixels whose header names that image format code (version 1: raw rows).
QByteArray textureFile(uint32_t width, uint32_t height, uint32_t format)
{
	QByteArray bytes("OTEX");
	for (uint32_t value : {1u, width, height, format, 0u, 0u, 0u})
		for (int i = 0; i < 4; ++i)
			bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
	return bytes + QByteArray(static_cast<int>(width * height * 4), '\x7f');
}

Image picture(int width, int height)
{
	Image image(width, height);
	image.fill(Image::pack(10, 20, 30));
	return image;
}

std::map<std::string, TextureRegistry::Entry> entriesByPath()
{
	std::map<std::string, TextureRegistry::Entry> entries;
	for (const TextureRegistry::Entry &entry : TextureRegistry::getEntries())
		entries[entry.path.get()] = entry;
	return entries;
}

class TextureRegistryTest : public ::testing::Test
{
protected:
	void SetUp() override { TextureRegistry::clear(); }
	void TearDown() override
	{
		Orvanta::World::unload();
		Orvanta::Materials::shutdown();
		TextureRegistry::clear();
		Orvanta::FileSystem::setDataPath("");
	}

	TempFolder folder;
};

} // namespace

TEST(TextureRegistrySizeTest, SizesAreWholeBytesOrTwoDecimalsOfTheirUnit)
{
	const struct
	{
		uint64_t bytes;
		const char *text;
	} rows[] = {
		{0, "0B"},
		{512, "512B"},
		{1023, "1023B"},
		{1024, "1KB"},
		{1536, "1.5KB"},
		{1364, "1.33KB"},
		{1048575, "1MB"}, // 1023.999 KB rounds up: said in the next unit
		{1048576, "1MB"},
		{13107200, "12.5MB"},
		{2147483648ull, "2GB"},
		{1099511627776ull, "1TB"},
		{1099511627776ull * 2048, "2048TB"},
		{UINT64_MAX, "16777216TB"},
	};
	for (const auto &row : rows)
	{
		const String text = TextureRegistry::formatSize(row.bytes);
		EXPECT_EQ(std::string(text.get()), row.text) << row.bytes;
		EXPECT_TRUE(SIZE_PATTERN.match(QString::fromUtf8(text.get())).hasMatch()) << text.get();
	}
}

TEST(TextureRegistrySizeTest, FormatNamesAndMipChains)
{
	const std::vector<std::pair<int, const char *>> formats = {
		{8, "R8"}, {21, "RG8"}, {23, "RGB16F"}, {24, "RGB8"}, {25, "RGBA8"}, {0, "RGBA8"}, {26, "R32F"},
		{27, "RGBA16F"}, {28, "RGB10A2"}, {7, "UNKNOWN"}};
	for (const auto &row : formats)
		EXPECT_STREQ(TextureRegistry::getFormatName(row.first), row.second) << row.first;
	EXPECT_EQ(TextureRegistry::getMipChainBytes(1, 1), 4u);
	EXPECT_EQ(TextureRegistry::getMipChainBytes(16, 16), (256u + 64 + 16 + 4 + 1) * 4);
	EXPECT_EQ(TextureRegistry::getMipChainBytes(4, 1), (4u + 2 + 1) * 4) << "the long side goes on to 1";
	EXPECT_EQ(TextureRegistry::getMipChainBytes(0, 8), 0u);
}

TEST_F(TextureRegistryTest, ListingParsesBackToTheRegistrysNumbers)
{
	const String colon("textures/a:b.png");
	const String accented("textures/h\xc3\xa9tre_\xe6\x9c\xa8.png"); // "hêtre_木.png" in UTF-8
	TextureRegistry::addKnown("textures/later.png");
	TextureRegistry::setDecoded(colon, picture(512, 256));
	TextureRegistry::setDrawn(colon);
	TextureRegistry::setDecoded(accented, picture(3, 5));
	TextureRegistry::setDrawn("textures/later.png"); // never decoded: nothing to upload

	const Orvanta::Vector<String> lines = TextureRegistry::getListing();
	ASSERT_EQ(lines.size(), 4);
	EXPECT_EQ(std::string(lines[0].get()), "-- streaming textures: 3 --");

	struct Expected
	{
		QString path;
		bool loaded;
		uint64_t ram, vram;
		int width, height;
	};
	const Expected expected[] = {
		{QStringLiteral("textures/later.png"), false, 0, 0, 0, 0},
		{QStringLiteral("textures/a:b.png"), true, 512u * 256 * 4, TextureRegistry::getMipChainBytes(512, 256), 512,
			256},
		{QString::fromUtf8(accented.get()), true, 60, 0, 3, 5},
	};
	for (int i = 0; i < 3; ++i)
	{
		const QString line = QString::fromUtf8(lines[i + 1].get());
		const QRegularExpressionMatch match = LINE_PATTERN.match(line);
		ASSERT_TRUE(match.hasMatch()) << lines[i + 1].get();
		const Expected &row = expected[i];
		EXPECT_EQ(match.captured(1), row.path);
		EXPECT_EQ(match.lastCapturedIndex() == 7, row.loaded) << lines[i + 1].get();
		if (!row.loaded)
			continue;
		// Two decimals of the unit: within half a percent.
		EXPECT_NEAR(double(parseSize(match.captured(2))), double(row.ram), 0.005 * row.ram) << lines[i + 1].get();
		EXPECT_NEAR(double(parseSize(match.captured(3))), double(row.vram), 0.005 * row.vram) << lines[i + 1].get();
		EXPECT_EQ(match.captured(5), QStringLiteral("RGBA8"));
		EXPECT_EQ(match.captured(6).toInt(), row.width);
		EXPECT_EQ(match.captured(7).toInt(), row.height);
	}
}

TEST_F(TextureRegistryTest, ControlCharactersInAPathCannotStartALineOfTheirOwn)
{
	TextureRegistry::addKnown("evil\n  fake.png: not loaded");
	const Orvanta::Vector<String> lines = TextureRegistry::getListing();
	ASSERT_EQ(lines.size(), 2);
	EXPECT_EQ(std::string(lines[1].get()), "  evil?  fake.png: not loaded: not loaded");
}

TEST_F(TextureRegistryTest, TheCommandLogsEveryLineToTheConsoleBeforeItReturns)
{
	TextureRegistry::setDecoded("textures/one.png", picture(2, 2));
	TextureRegistry::addKnown("textures/two.png");
	TextureRegistry::registerCommand();
	std::vector<std::pair<std::string, int>> received;
	const int id = Orvanta::Console::getEventOutput().connect(
		[&received](const char *line, int level) { received.emplace_back(line, level); });
	EXPECT_TRUE(Orvanta::Console::run("render_streaming_textures_list"));
	const auto before_flush = received;
	Orvanta::Console::flush();
	Orvanta::Console::getEventOutput().disconnect(id);
	Orvanta::Console::removeCommand("render_streaming_textures_list");

	EXPECT_EQ(before_flush, received) << "nothing waited for the flush";
	ASSERT_EQ(received.size(), 3u);
	EXPECT_EQ(received[0], std::make_pair(std::string("-- streaming textures: 2 --\n"), 0));
	EXPECT_EQ(received[1], std::make_pair(std::string("  textures/one.png: RAM:16B VRAM:0B (RGBA8 2x2)\n"), 0));
	EXPECT_EQ(received[2], std::make_pair(std::string("  textures/two.png: not loaded\n"), 0));
}

TEST_F(TextureRegistryTest, ARuntimeIsListedUnderItsAssetsPathOnceTheHostToldIt)
{
	Orvanta::FileSystem::setDataPath(folder.path().toUtf8().constData());
	const QString runtime = folder.write(".runtimes/ab/stone.texture", textureFile(4, 2, 8));
	Orvanta::OGUID guid;
	ASSERT_TRUE(guid.setString("ab00000000000000000000000000000000000001"));
	ASSERT_TRUE(Orvanta::FileSystem::addGUID(runtime.toUtf8().constData(), guid));
	const String by_guid = Orvanta::FileSystem::guidToPath(guid);

	Image image;
	ASSERT_TRUE(Orvanta::RenderScene::decodeTexture(by_guid, image)) << "a direct load";
	Orvanta::RenderScene::decodeTexture(".runtimes/ab/stone.texture", image); // the same texture by another name
	ASSERT_EQ(TextureRegistry::getEntries().size(), 1);
	TextureRegistry::Entry entry = TextureRegistry::getEntries()[0];
	EXPECT_EQ(entry.path, by_guid) << "no asset path told: the path it was loaded by";
	EXPECT_STREQ(TextureRegistry::getFormatName(entry.format), "R8") << "the header's code, not the pixels'";
	EXPECT_EQ(entry.ram, 4u * 2 * 4);

	Orvanta::FileSystem::setRuntimeAssetPath(guid, "textures/stone.png");
	EXPECT_EQ(std::string(Orvanta::FileSystem::getRuntimeAssetPath(guid).get()), "textures/stone.png");
	EXPECT_EQ(std::string(TextureRegistry::getEntries()[0].path.get()), "textures/stone.png");
	Orvanta::FileSystem::setRuntimeAssetPath(guid, "");
	EXPECT_EQ(TextureRegistry::getEntries()[0].path, by_guid);

	Orvanta::FileSystem::setRuntimeAssetPath(guid, "textures/stone.png");
	Orvanta::FileSystem::setDataPath(folder.path().toUtf8().constData());
	EXPECT_TRUE(Orvanta::FileSystem::getRuntimeAssetPath(guid).empty()) << "a new data folder starts afresh";

	EXPECT_FALSE(Orvanta::RenderScene::decodeTexture("missing.texture", image));
	const auto entries = entriesByPath();
	ASSERT_EQ(entries.count("missing.texture"), 1u);
	EXPECT_FALSE(entries.at("missing.texture").loaded) << "known, never decoded";
}

TEST_F(TextureRegistryTest, AFrameBringsTheTexturesOfWhatItDrawsIntoVideoMemory)
{
	folder.write("cube.mesh", R"({"vertices": [-0.5, -0.5, -0.5, 0.5, -0.5, -0.5, 0.5, 0.5, -0.5, -0.5, 0.5, -0.5,
		-0.5, -0.5, 0.5, 0.5, -0.5, 0.5, 0.5, 0.5, 0.5, -0.5, 0.5, 0.5],
		"indices": [0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5]})");
	const QString near_albedo = folder.write("near.texture", textureFile(8, 8, 25));
	const QString near_normal = folder.write("near_n.texture", textureFile(4, 4, 21));
	const QString far_albedo = folder.write("far.texture", textureFile(2, 2, 24));
	const QString broken = folder.write("broken.texture", "OTEX");
	folder.write("near.mat", R"({"textures": {"albedo": ")" + near_albedo.toUtf8() + R"(", "normal": ")"
		+ near_normal.toUtf8() + R"(", "mask": ")" + broken.toUtf8() + R"("}})");
	// The child binds its parent's textures; its own albedo colour tints them.
	folder.write("child.mat", R"({"parent": ")" + folder.file("near.mat").toUtf8()
		+ R"(", "parameters": {"albedo_color": [0.5, 0.5, 0.5, 1]}})");
	folder.write("far.mat", R"({"textures": {"albedo": ")" + far_albedo.toUtf8() + R"("}})");
	const QByteArray world = R"({"nodes": [
		{"id": 1, "name": "near", "type": "mesh", "mesh": ")" + folder.file("cube.mesh").toUtf8()
		+ R"(", "materials": [")" + folder.file("child.mat").toUtf8() + R"("]},
		{"id": 2, "name": "far", "type": "mesh", "mesh": ")" + folder.file("cube.mesh").toUtf8()
		+ R"(", "materials": [")" + folder.file("far.mat").toUtf8() + R"("],
		 "transform": [1,0,0,0, 0,1,0,0, 0,0,1,0, -100,-100,0,1]}]})";
	ASSERT_TRUE(Orvanta::World::load(folder.write("w.world", world).toUtf8().constData()));

	Orvanta::RenderScene scene;
	scene.update();
	Orvanta::Materials::flushShadersCompiling();
	scene.refreshColors();
	// Every texture a prepared material binds is known and decoded; none is drawn yet.
	auto entries = entriesByPath();
	ASSERT_EQ(entries.size(), 4u);
	const std::string near_a = near_albedo.toStdString(), near_n = near_normal.toStdString(),
					  far_a = far_albedo.toStdString(), bad = broken.toStdString();
	EXPECT_EQ(entries[near_n].ram, 4u * 4 * 4);
	EXPECT_STREQ(TextureRegistry::getFormatName(entries[near_n].format), "RG8");
	EXPECT_FALSE(entries[bad].loaded) << "a damaged texture stays not loaded";
	for (const auto &entry : entries)
		EXPECT_EQ(entry.second.vram, 0u) << entry.first;

	// The camera sees the near cube only: the far one is behind it.
	const Orvanta::Camera camera = cameraAt(Orvanta::Math::dvec3(-3, -3, 2));
	auto render = [&] {
		Image frame(64, 48);
		Orvanta::RenderStats stats;
		Orvanta::Renderer::render(camera, scene.getItems(), frame, Orvanta::RenderSettings(), &stats);
		scene.recordStats(stats, 1);
	};
	render();
	entries = entriesByPath();
	EXPECT_EQ(entries[near_a].vram, TextureRegistry::getMipChainBytes(8, 8));
	EXPECT_EQ(entries[near_n].vram, TextureRegistry::getMipChainBytes(4, 4));
	EXPECT_EQ(entries[far_a].vram, 0u) << "its surface did not reach the picture";
	EXPECT_EQ(entries[bad].vram, 0u);

	Orvanta::Render::memoryClear();
	entries = entriesByPath();
	EXPECT_EQ(entries[near_a].vram, 0u);
	EXPECT_EQ(entries[near_a].ram, 8u * 8 * 4) << "system memory stays";
	EXPECT_EQ(entries[far_a].ram, 2u * 2 * 4);
	render();
	entries = entriesByPath();
	EXPECT_EQ(entries[near_a].vram, TextureRegistry::getMipChainBytes(8, 8)) << "the next frame brings back what it draws";
	EXPECT_EQ(entries[far_a].vram, 0u);
	EXPECT_EQ(TextureRegistry::getEntries()[0].path, String(near_a.c_str())) << "in the order first known";
}

TEST_F(TextureRegistryTest, ClearingVideoMemoryIsCounted)
{
	const uint64_t before = TextureRegistry::getVideoMemoryClears();
	Orvanta::Render::memoryClear();
	EXPECT_EQ(TextureRegistry::getVideoMemoryClears(), before + 1);
	const bool forced = Orvanta::Render::isForceStreaming();
	Orvanta::Render::setForceStreaming(!forced);
	EXPECT_EQ(Orvanta::Render::isForceStreaming(), !forced);
	Orvanta::Render::setForceStreaming(forced);
}

// A frame hands over all the textures it drew at once: repeats and "" are skipped, a texture never
// decoded gets no video memory, and what was not named keeps none.
TEST_F(TextureRegistryTest, AFramesTexturesAreMarkedDrawnTogether)
{
	TextureRegistry::setDecoded("textures/a.png", picture(16, 16));
	TextureRegistry::setDecoded("textures/b.png", picture(4, 1));
	TextureRegistry::setDecoded("textures/idle.png", picture(8, 8));
	TextureRegistry::setDrawn(
		std::vector<String>{"textures/a.png", "", "textures/never.png", "textures/b.png", "textures/a.png"});

	std::map<std::string, TextureRegistry::Entry> entries = entriesByPath();
	ASSERT_EQ(entries.size(), 4u) << "the undecoded texture is known from now on, the empty path is not";
	EXPECT_EQ(entries["textures/a.png"].vram, TextureRegistry::getMipChainBytes(16, 16));
	EXPECT_EQ(entries["textures/b.png"].vram, TextureRegistry::getMipChainBytes(4, 1));
	EXPECT_EQ(entries["textures/idle.png"].vram, 0u);
	EXPECT_FALSE(entries["textures/never.png"].loaded);
	EXPECT_EQ(entries["textures/never.png"].vram, 0u);

	TextureRegistry::setDrawn(std::vector<String>{});
	EXPECT_EQ(entriesByPath().size(), 4u);
}

#include "TextureProject.h"

#include "content_profiler/texture/model/LogParser.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <thread>
#include <vector>

namespace
{

struct Row
{
	QString path;
	QString format;
	uint64_t ram;
	uint64_t vram;
	int32_t width;
	int32_t height;
};

bool operator==(const Row &a, const Row &b)
{
	return a.path == b.path && a.format == b.format && a.ram == b.ram && a.vram == b.vram && a.width == b.width
		&& a.height == b.height;
}

std::ostream &operator<<(std::ostream &out, const Row &row)
{
	return out << row.path.toStdString() << " " << row.format.toStdString() << " " << row.ram << " " << row.vram
			   << " " << row.width << "x" << row.height;
}

std::vector<Row> rowsOf(const tprof::TextureList &list)
{
	std::vector<Row> rows;
	for (const tprof::TextureItem &item : list.items())
		rows.push_back({item.path, item.format, item.ram, item.vram, item.width, item.height});
	return rows;
}

const char *const HEADER = "-- streaming textures --";
const uint64_t MB = 1024 * 1024;

TEST(TextureLogParser, ReadsTheListingAfterItsHeader)
{
	struct Case
	{
		const char *name;
		std::vector<const char *> lines;
		std::vector<Row> rows;
	};
	const std::vector<Case> cases = {
		{"not loaded", {HEADER, "  textures/wall.png: not loaded"}, {{"textures/wall.png", "", 0, 0, 0, 0}}},
		{"loaded",
			{HEADER, "  textures/wall.png: RAM:1.5KB VRAM:2MB (RGBA8 512x256)"},
			{{"textures/wall.png", "RGBA8", 1536, 2 * MB, 512, 256}}},
		{"trailing blanks and tabs",
			{HEADER, "\ttextures/wall.png:\tRAM:512B  VRAM:1KB\t(R8 4x4)  "},
			{{"textures/wall.png", "R8", 512, 1024, 4, 4}}},
		{"lines before the header",
			{"  textures/wall.png: RAM:1KB VRAM:1KB (R8 4x4)", "Textures --", HEADER, "  core/white.png: not loaded"},
			{{"core/white.png", "", 0, 0, 0, 0}}},
		{"header in any letter case", {"--TEXTURE", "  textures/wall.png: not loaded"},
			{{"textures/wall.png", "", 0, 0, 0, 0}}},
		{"no header at all", {"-- meshes --", "  textures/wall.png: not loaded"}, {}},
		{"a path with a colon",
			{HEADER, "  textures/a:b.png: RAM:1KB VRAM:2KB (RG8 8x2)"},
			{{"textures/a:b.png", "RG8", 1024, 2048, 8, 2}}},
		{"a non-ASCII path",
			{HEADER, "  textures/caf\xc3\xa9.png: RAM:2KB VRAM:4KB (RGB8 16x16)"},
			{{QStringLiteral("textures/caf\u00e9.png"), "RGB8", 2048, 4096, 16, 16}}},
		{"lines that do not match are skipped, later ones read",
			{HEADER, "  textures/wall.png RAM:1KB VRAM:1KB (R8 4x4)", "textures/wall.png: not loaded",
				"  textures/wall.png: RAM:1KB VRAM:1KB (R8 4x)", "  textures/wall.png: loading",
				"  core/white.png: RAM:1KB VRAM:3KB (RGB16F 2x2)"},
			{{"core/white.png", "RGB16F", 1024, 3072, 2, 2}}},
		{"unreadable sizes count as 0",
			{HEADER, "  textures/wall.png: RAM:KB VRAM:1.2.3MB (R8 4x4)"}, {{"textures/wall.png", "R8", 0, 0, 4, 4}}},
		{"in the printed order, repeats kept",
			{HEADER, "  core/white.png: not loaded", "  textures/wall.png: RAM:1KB VRAM:1KB (R8 1x1)",
				"  core/white.png: not loaded"},
			{{"core/white.png", "", 0, 0, 0, 0}, {"textures/wall.png", "R8", 1024, 1024, 1, 1},
				{"core/white.png", "", 0, 0, 0, 0}}},
		{"a dropped texture (no asset, no file)", {HEADER, "  textures/gone.png: not loaded"}, {}},
	};
	TextureProject fixture;
	ASSERT_TRUE(fixture.ready());
	for (const Case &c : cases)
	{
		fixture.list->clear();
		tprof::LogParser parser(fixture.list.get());
		for (const char *line : c.lines)
			parser.on_output(line, 0);
		EXPECT_EQ(rowsOf(*fixture.list), c.rows) << c.name;
	}
}

TEST(TextureLogParser, SkipsOtherLevelsOtherThreadsAndEmptyLines)
{
	TextureProject fixture;
	ASSERT_TRUE(fixture.ready());
	tprof::LogParser parser(fixture.list.get());

	parser.on_output(HEADER, 1);
	EXPECT_FALSE(parser.started()) << "a warning is no header";
	parser.on_output(nullptr, 0);
	parser.on_output("", 0);
	parser.on_output(HEADER, 0);
	ASSERT_TRUE(parser.started());

	parser.on_output("  textures/wall.png: RAM:1KB VRAM:1KB (R8 4x4)", 2);
	std::thread worker([&parser] { parser.on_output("  core/white.png: RAM:1KB VRAM:1KB (R8 4x4)", 0); });
	worker.join();
	EXPECT_TRUE(fixture.list->items().empty());

	parser.on_output("  textures/wall.png: not loaded", 0);
	EXPECT_EQ(fixture.list->items().size(), 1);
}

TEST(TextureLogParser, ParseLineTellsWhetherTheLineMatched)
{
	tprof::TextureList list(nullptr);
	tprof::LogParser parser(&list);
	const std::pair<const char *, bool> cases[] = {
		{"  textures/x.png: not loaded", true},
		{"  textures/x.png: RAM:1KB VRAM:1KB (R8 4x4)", true},
		{"  x: y: not loaded", true},
		{"textures/x.png: not loaded", false},
		{"  textures/x.png: RAM:1KB (R8 4x4)", false},
		{"  textures/x.png: RAM:1KB VRAM:1KB R8 4x4", false},
		{"", false},
	};
	for (const auto &c : cases)
		EXPECT_EQ(parser.parse_line(QString::fromUtf8(c.first)), c.second) << c.first;
	EXPECT_TRUE(list.items().empty()) << "nothing exists without a project";
}

TEST(TextureLogParser, ParseSize)
{
	const uint64_t max = std::numeric_limits<uint64_t>::max();
	const std::pair<const char *, uint64_t> cases[] = {
		{"512B", 512},
		{"1.5KB", 1536},
		{"12.5MB", 13107200},
		{"2GB", 2147483648ull},
		{"3TB", 3ull << 40},
		{"0B", 0},
		{"1BB", 1},
		{"1KMB", 1024}, // the first unit letter decides
		{"1.9B", 1},    // truncated
		{"x", 0},
		{"", 0},
		{"KB", 0},
		{"1.2.3KB", 0},
		{"1K", 0},
		{"1kB", 0},
		{"1EB", 0},
		{"17179869183GB", max - (1ull << 30) + 1},
		{"17179869184GB", max}, // 2^64
		{"99999999TB", max},
	};
	for (const auto &c : cases)
		EXPECT_EQ(tprof::LogParser::parse_size(QString::fromLatin1(c.first)), c.second) << c.first;
}

} // namespace

#include "CraftedPng.h"

#include <zedaraveri/as/PngChunkCheck.h>

#include <QBuffer>

#include <gtest/gtest.h>

namespace
{

TEST(PngChunkCheck, ChunksClaimingMoreThanTheFileAreRefused)
{
	const QByteArray plain = pngWithTextChunk(12);
	// What the text chunk may claim: the file less the chunks before it and its own length, type and CRC.
	const quint32 room = quint32(plain.size() - 33 - 12);
	const auto refused = [&plain](quint32 claimed) {
		return QStringLiteral("the PNG chunk \"tEXt\" at byte 33 claims %1 bytes, more than the file holds (%2 bytes)")
			.arg(claimed)
			.arg(plain.size());
	};
	struct Row
	{
		const char *name;
		QByteArray bytes;
		QString reason; // empty when the file passes
	};
	const Row rows[] = {
		{"sound PNG", plain, ""},
		{"not a PNG", "GIF89a and more", ""},
		{"empty", QByteArray(), ""},
		{"bytes after the end chunk", plain + QByteArray("\xff\xff\xff\xff", 4) + "junk", ""},
		// Cut inside the last chunk's header: nothing is claimed, the decoder reports it.
		{"header cut short", plain.left(plain.size() - 6), ""},
		{"claims the rest of the file", pngWithTextChunk(room), ""},
		{"1.59 GB text", pngWithTextChunk(1590000000u), refused(1590000000u)},
		{"one byte more than the file", pngWithTextChunk(room + 1), refused(room + 1)},
		{"largest length", pngWithTextChunk(0xffffffffu), refused(0xffffffffu)},
		{"image data cut", plain.left(plain.size() - 20), "the PNG chunk \"IDAT\""},
	};
	for (const Row &row : rows)
	{
		SCOPED_TRACE(row.name);
		QString error;
		EXPECT_EQ(as::PngChunkCheck::check(row.bytes, &error), row.reason.isEmpty());
		EXPECT_TRUE(row.reason.isEmpty() ? error.isEmpty() : error.startsWith(row.reason)) << error.toStdString();
		QBuffer device;
		device.setData(row.bytes);
		device.open(QIODevice::ReadOnly);
		device.seek(device.size() / 2);
		as::PngChunkCheck::check(&device, nullptr);
		EXPECT_EQ(device.pos(), 0) << "the decoder starts at the beginning";
	}
}

} // namespace

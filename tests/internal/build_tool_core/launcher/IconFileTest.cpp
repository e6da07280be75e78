#include <build_tool_core/launcher/IconFile.h>

#include "QtMessages.h"
#include "TempFolder.h"

#include <QBuffer>
#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace build;

namespace
{

quint16 u16(const QByteArray &bytes, int at)
{
	return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 u32(const QByteArray &bytes, int at)
{
	return qFromLittleEndian<quint32>(bytes.constData() + at);
}

QByteArray ico_bytes(const QList<QImage> &images)
{
	QBuffer buffer;
	buffer.open(QIODevice::WriteOnly);
	EXPECT_TRUE(write_ico(buffer, images));
	return buffer.data();
}

QImage filled(int w, int h, QRgb colour)
{
	QImage image(w, h, QImage::Format_ARGB32);
	image.fill(colour);
	return image;
}

TEST(IconFile, OneLargeImage)
{
	const QByteArray ico = ico_bytes({filled(256, 256, qRgba(10, 20, 30, 255))});
	EXPECT_EQ(u16(ico, 0), 0);
	EXPECT_EQ(u16(ico, 2), 1);
	EXPECT_EQ(u16(ico, 4), 1);
	EXPECT_EQ(quint8(ico[6]), 0);
	EXPECT_EQ(quint8(ico[7]), 0);
	EXPECT_EQ(u16(ico, 10), 1);
	EXPECT_EQ(u16(ico, 12), 32);
	const quint32 size = 40 + 256 * 256 * 4 + 32 * 256;
	EXPECT_EQ(u32(ico, 14), size);
	EXPECT_EQ(u32(ico, 18), 22u);
	EXPECT_EQ(u32(ico, 22), 40u);
	EXPECT_EQ(u32(ico, 26), 256u);
	EXPECT_EQ(u32(ico, 30), 512u);
	EXPECT_EQ(u32(ico, 42), size - 40);
	EXPECT_EQ(ico.size(), int(22 + size));
	// Blue, green, red, alpha of the first pixel of the bottom row.
	EXPECT_EQ(ico.mid(62, 4), QByteArray("\x1e\x14\x0a\xff", 4));
}

TEST(IconFile, LargerImagesAreScaledAndTransparencyGoesToTheMask)
{
	QImage half = filled(2, 1, qRgba(0, 0, 0, 0));
	half.setPixel(0, 0, qRgba(255, 0, 0, 255));
	const QByteArray ico = ico_bytes({filled(512, 256, qRgba(1, 2, 3, 255)), half});
	EXPECT_EQ(u16(ico, 4), 2);
	EXPECT_EQ(quint8(ico[6]), 0);
	EXPECT_EQ(quint8(ico[7]), 128);
	const quint32 first_size = 40 + 256 * 128 * 4 + 32 * 128;
	EXPECT_EQ(u32(ico, 6 + 8), first_size);
	EXPECT_EQ(u32(ico, 6 + 16 + 12), 6 + 32 + first_size);
	const int second = 6 + 32 + first_size;
	EXPECT_EQ(u32(ico, second + 4), 2u);
	EXPECT_EQ(u32(ico, second + 8), 2u);
	// The mask row: the second pixel is transparent.
	EXPECT_EQ(quint8(ico[second + 40 + 8]), 0x40);
}

TEST(IconFile, ReadsBackWhatWasWritten)
{
	TempFolder folder;
	const QByteArray ico = ico_bytes({filled(16, 16, qRgba(1, 2, 3, 255)), filled(32, 32, qRgba(4, 5, 6, 128))});
	const std::optional<IcoFile> read = read_ico(folder.write("app.ico", ico));
	ASSERT_TRUE(read);
	EXPECT_EQ(read->type, 1);
	ASSERT_EQ(read->entries.size(), 2);
	EXPECT_EQ(read->entries[1].width, 32);
	EXPECT_EQ(read->entries[1].bits_per_pixel, 32);
	ASSERT_EQ(read->images.size(), 2);
	EXPECT_EQ(read->images[0], ico.mid(read->entries[0].offset, read->entries[0].size));
	EXPECT_EQ(read->images[1], ico.mid(read->entries[1].offset, read->entries[1].size));
}

TEST(IconFile, RefusesWhatDoesNotFitTheFile)
{
	TempFolder folder;
	const QByteArray ico = ico_bytes({filled(16, 16, qRgba(1, 2, 3, 255))});
	QByteArray many = ico;
	qToLittleEndian<quint16>(60000, many.data() + 4);
	QByteArray far = ico;
	qToLittleEndian<quint32>(0x7fffffff, far.data() + 6 + 12);
	QByteArray huge = ico;
	qToLittleEndian<quint32>(0xffffffffu, huge.data() + 6 + 8);
	// Every entry names the whole file: read as given, each would be a copy of it.
	const int overlapping_count = 1000;
	QByteArray overlapping(6 + 16 * overlapping_count, '\0');
	qToLittleEndian<quint16>(1, overlapping.data() + 2);
	qToLittleEndian<quint16>(overlapping_count, overlapping.data() + 4);
	for (int i = 0; i < overlapping_count; ++i)
		qToLittleEndian<quint32>(overlapping.size(), overlapping.data() + 6 + 16 * i + 8);
	const struct
	{
		const char *name;
		QByteArray bytes;
	} cases[] = {
		{"empty", ""}, {"cut header", ico.left(4)}, {"more entries than bytes", many}, {"offset past the end", far},
		{"size past the end", huge}, {"cut image", ico.left(ico.size() - 1)}, {"overlapping images", overlapping},
	};
	for (const auto &c : cases)
		EXPECT_FALSE(read_ico(folder.write(QString::fromLatin1(c.name), c.bytes))) << c.name;
	EXPECT_FALSE(read_ico(folder.file("missing.ico")));

	QBuffer buffer;
	buffer.open(QIODevice::WriteOnly);
	EXPECT_FALSE(write_ico(buffer, {}));
	EXPECT_TRUE(buffer.data().isEmpty());
}

TEST(IconFile, ExecutablesHereCarryNoIconResource)
{
	QtMessages messages;
	EXPECT_FALSE(replace_icon_resource("/build/Demo", "APPICON", 1033, IcoFile()));
	EXPECT_EQ(messages.count(), 1);
}

} // namespace

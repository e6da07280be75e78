#include <zedaraveri/as/TextureFile.h>

#include <QtEndian>

#include <gtest/gtest.h>

namespace
{

QImage checker()
{
	QImage image(3, 2, QImage::Format_RGBA8888);
	image.setPixelColor(0, 0, QColor(255, 0, 0, 255));
	image.setPixelColor(1, 0, QColor(0, 255, 0, 128));
	image.setPixelColor(2, 0, QColor(0, 0, 255, 0));
	image.setPixelColor(0, 1, QColor(1, 2, 3, 4));
	image.setPixelColor(1, 1, QColor(5, 6, 7, 8));
	image.setPixelColor(2, 1, QColor(9, 10, 11, 12));
	return image;
}

TEST(TextureFile, RoundTripKeepsPixelsAndHeader)
{
	as::TextureFile::Header header;
	header.format = 25;
	header.flags = as::TextureFile::FLAG_SRGB | as::TextureFile::FLAG_GPU_COMPRESSION;
	header.mipmapType = 1;
	const QByteArray bytes = as::TextureFile::write(checker(), header);
	as::TextureFile::Header read;
	QImage image;
	QString error;
	ASSERT_TRUE(as::TextureFile::read(bytes, &read, &image, &error)) << error.toStdString();
	EXPECT_EQ(read.version, 2u);
	EXPECT_EQ(read.width, 3u);
	EXPECT_EQ(read.height, 2u);
	EXPECT_EQ(read.format, 25u);
	EXPECT_EQ(read.flags, header.flags);
	EXPECT_EQ(read.mipmapType, 1u);
	EXPECT_EQ(image, checker());

	header.flags = as::TextureFile::FLAG_FLIP_Y;
	ASSERT_TRUE(as::TextureFile::read(as::TextureFile::write(checker(), header), &read, &image, &error));
	EXPECT_EQ(image.pixelColor(0, 0), QColor(1, 2, 3, 4)) << "stored bottom row first";
}

TEST(TextureFile, AnEmptyImageIsNotWritten)
{
	QString error;
	EXPECT_TRUE(as::TextureFile::write(QImage(), as::TextureFile::Header(), &error).isEmpty());
	EXPECT_EQ(error, QStringLiteral("the image is empty"));
}

TEST(TextureFile, ForeignOrForgedFilesAreRefused)
{
	const QByteArray good = as::TextureFile::write(checker(), as::TextureFile::Header());
	QByteArray forged = good;
	qToLittleEndian<quint32>(0x40000000u, forged.data() + 8); // width far beyond the data
	QByteArray otherVersion = good;
	qToLittleEndian<quint32>(7u, otherVersion.data() + 4);
	const std::pair<const char *, QByteArray> cases[] = {
		{"empty", QByteArray()},
		{"png", QByteArray("\x89PNG\r\n\x1a\n and the rest of a file")},
		{"truncated", good.left(good.size() - 1)},
		{"forged size", forged},
		{"other version", otherVersion},
	};
	for (const auto &c : cases)
	{
		as::TextureFile::Header header;
		QImage image;
		QString error;
		EXPECT_FALSE(as::TextureFile::read(c.second, &header, &image, &error)) << c.first;
		EXPECT_FALSE(error.isEmpty()) << c.first;
		EXPECT_TRUE(image.isNull()) << c.first;
	}
}

} // namespace

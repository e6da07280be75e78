#include <zedaraveri/as/TextureFile.h>

#include <QBuffer>
#include <QImageWriter>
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

// Shading and fine detail, so that every way of coding a JPEG shows in its pixels.
QImage photo(int width, int height, QImage::Format format)
{
	QImage image(width, height, QImage::Format_RGB32);
	for (int y = 0; y < height; ++y)
		for (int x = 0; x < width; ++x)
			image.setPixel(x, y, qRgb((x * 5 + y) % 256, (y * 7 + (x * x) % 13) % 256, (x * y / 3) % 256));
	return image.convertToFormat(format);
}

QByteArray jpeg(const QImage &image, bool progressive, int quality = 90)
{
	QByteArray bytes;
	QBuffer buffer(&bytes);
	buffer.open(QIODevice::WriteOnly);
	QImageWriter writer(&buffer, "jpg");
	writer.setQuality(quality);
	writer.setProgressiveScanWrite(progressive);
	EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
	return bytes;
}

quint32 codingOf(const QByteArray &texture)
{
	return texture.size() >= 40 ? qFromLittleEndian<quint32>(texture.constData() + 36) : ~0u;
}

TEST(TextureFile, AJpegQtDecodesAsTheEngineDoesKeepsItsStream)
{
	const std::pair<const char *, QByteArray> sources[] = {
		{"baseline", jpeg(photo(45, 29, QImage::Format_RGB32), false)},
		{"progressive", jpeg(photo(45, 29, QImage::Format_RGB32), true)},
		{"greyscale", jpeg(photo(45, 29, QImage::Format_Grayscale8), false)},
		{"top quality", jpeg(photo(45, 29, QImage::Format_RGB32), false, 100)},
	};
	for (const auto &source : sources)
		for (quint32 flags : {0u, quint32(as::TextureFile::FLAG_FLIP_Y | as::TextureFile::FLAG_SRGB)})
		{
			SCOPED_TRACE(testing::Message() << source.first << " flags " << flags);
			QImage imported;
			ASSERT_TRUE(imported.loadFromData(source.second));
			as::TextureFile::Header header;
			header.flags = flags;
			const QByteArray texture = as::TextureFile::write(imported, source.second, header);
			EXPECT_EQ(codingOf(texture), 4u);
			EXPECT_EQ(texture.mid(52), source.second);
			as::TextureFile::Header read;
			QImage image;
			QString error;
			ASSERT_TRUE(as::TextureFile::read(texture, &read, &image, &error)) << error.toStdString();
			QImage expected = imported.convertToFormat(QImage::Format_RGBA8888);
			if (flags & as::TextureFile::FLAG_FLIP_Y)
				expected = expected.mirrored(false, true);
			EXPECT_EQ(image, expected);
			EXPECT_EQ(read.flags, flags);
		}
}

TEST(TextureFile, AJpegDecodedOtherwiseKeepsThePixelsQtImported)
{
	const QByteArray good = jpeg(photo(90, 60, QImage::Format_RGB32), false);
	const QByteArray cutStream = good.left(good.size() * 3 / 4);
	QImage other;
	ASSERT_TRUE(other.loadFromData(jpeg(photo(90, 60, QImage::Format_RGB32), false, 50)));
	QImage cut;
	ASSERT_TRUE(cut.loadFromData(cutStream)) << "Qt fills in what a cut stream lacks";
	const std::pair<const char *, std::pair<QImage, QByteArray>> cases[] = {
		{"pixels from elsewhere", {other, good}},
		{"cut stream", {cut, cutStream}},
		{"not a JPEG", {checker(), QByteArray("\xff\xd8\xff and nothing of a JPEG")}},
	};
	for (const auto &c : cases)
	{
		SCOPED_TRACE(c.first);
		const QByteArray texture = as::TextureFile::write(c.second.first, c.second.second, as::TextureFile::Header());
		EXPECT_EQ(codingOf(texture), 1u);
		as::TextureFile::Header read;
		QImage image;
		QString error;
		ASSERT_TRUE(as::TextureFile::read(texture, &read, &image, &error)) << error.toStdString();
		EXPECT_EQ(image, c.second.first.convertToFormat(QImage::Format_RGBA8888));
	}
}

} // namespace

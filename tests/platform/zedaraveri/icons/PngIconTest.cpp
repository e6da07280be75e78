#include <zedaraveri/icons/PngIcon.h>
#include <zedaraveri/icons/PngIconEngine.h>

#include "PngPictures.h"
#include "TempFolder.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <vector>

namespace
{

const QIcon::Mode allModes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
const QIcon::State allStates[] = {QIcon::Off, QIcon::On};

// Smaller, equal, between and larger than the pictures, and not square.
const QSize askedSizes[] = {{8, 8}, {16, 16}, {22, 22}, {24, 24}, {32, 32}, {40, 24}, {48, 48}, {64, 64},
	{128, 128}, {200, 200}, {20, 50}, {50, 20}};

QImage painted(const QIcon &icon, QIcon::Mode mode, QIcon::State state)
{
	QImage canvas(70, 70, QImage::Format_ARGB32);
	canvas.fill(Qt::transparent);
	QPainter painter(&canvas);
	icon.paint(&painter, QRect(3, 5, 60, 40), Qt::AlignCenter, mode, state);
	return canvas;
}

// What a picture looks like once it is a pixmap (premultiplied on most platforms).
QImage asPixmap(const QImage &picture)
{
	return QPixmap::fromImage(picture).toImage();
}

// Everything a caller can ask of an icon gives the same answer for both.
void expectSameIcon(const QIcon &ours, const QIcon &qts, const std::string &what)
{
	EXPECT_EQ(ours.isNull(), qts.isNull()) << what;
	for (const QIcon::State state : allStates)
	{
		for (const QIcon::Mode mode : allModes)
		{
			const std::string where = what + ", mode " + std::to_string(mode) + ", state " + std::to_string(state);
			EXPECT_EQ(ours.availableSizes(mode, state), qts.availableSizes(mode, state)) << where;
			for (const QSize &size : askedSizes)
			{
				const std::string at = where + " at " + std::to_string(size.width()) + "x" + std::to_string(size.height());
				EXPECT_EQ(ours.actualSize(size, mode, state), qts.actualSize(size, mode, state)) << at;
				const QImage ourPixmap = ours.pixmap(size, mode, state).toImage();
				const QImage qtPixmap = qts.pixmap(size, mode, state).toImage();
				EXPECT_EQ(ourPixmap.size(), qtPixmap.size()) << at;
				EXPECT_TRUE(ourPixmap == qtPixmap) << at;
			}
			EXPECT_TRUE(painted(ours, mode, state) == painted(qts, mode, state)) << where << ", painted";
		}
	}
}

struct IconFile
{
	QSize size;
	QIcon::State state;
};

TEST(PngIcon, LooksLikeQIconOfTheSameFiles)
{
	struct Case
	{
		const char *name;
		std::vector<IconFile> files;
	};
	const Case cases[] = {
		{"one square picture", {{{32, 32}, QIcon::Off}}},
		{"one wide picture", {{{40, 24}, QIcon::Off}}},
		{"one tall picture", {{{10, 30}, QIcon::Off}}},
		{"three sizes, two states", {{{16, 16}, QIcon::Off}, {{32, 32}, QIcon::Off}, {{128, 128}, QIcon::Off},
			{{16, 16}, QIcon::On}, {{32, 32}, QIcon::On}}},
		{"larger picture added first", {{{64, 64}, QIcon::Off}, {{16, 16}, QIcon::Off}}},
	};
	for (const Case &c : cases)
	{
		TempFolder folder;
		QIcon qts;
		auto *engine = new icons::PngIconEngine;
		int seed = 0;
		for (const IconFile &file : c.files)
		{
			const QString path = folder.file(QStringLiteral("picture%1.png").arg(seed));
			ASSERT_TRUE(writePng(path, patternPicture(file.size, seed * 40))) << c.name;
			qts.addFile(path, QSize(), QIcon::Normal, file.state);
			engine->addFile(path, QSize(), QIcon::Normal, file.state);
			++seed;
		}
		expectSameIcon(QIcon(engine), qts, c.name);
		if (c.files.size() == 1)
		{
			const QString path = folder.file(QStringLiteral("picture0.png"));
			expectSameIcon(icons::pngIcon(path), QIcon(path), std::string(c.name) + " from its path");
		}
	}
}

TEST(PngIcon, ModesComeFromTheApplicationStyle)
{
	TempFolder folder;
	const QString path = folder.file(QStringLiteral("picture.png"));
	ASSERT_TRUE(writePng(path, patternPicture({16, 16}, 90)));
	const QIcon icon = icons::pngIcon(path);
	const QPixmap normal = icon.pixmap(16, 16);
	for (const QIcon::Mode mode : {QIcon::Disabled, QIcon::Selected})
	{
		QStyleOption option(0);
		option.palette = QGuiApplication::palette();
		const QImage generated = QApplication::style()->generatedIconPixmap(mode, normal, &option).toImage();
		EXPECT_FALSE(generated == normal.toImage()) << "mode " << mode << " looks like the normal one";
		EXPECT_TRUE(icon.pixmap(QSize(16, 16), mode).toImage() == generated) << "mode " << mode;
	}
}

// QIcon(path) of a file it cannot read is not null, yet has no size and no picture.
TEST(PngIcon, NothingToShowIsAnEmptyIconAsWithQIcon)
{
	TempFolder folder;
	struct Case
	{
		const char *name;
		QString path;
	};
	const Case cases[] = {
		{"a missing file", folder.file(QStringLiteral("missing.png"))},
		{"an empty file", folder.write(QStringLiteral("empty.png"), QByteArray())},
		{"a text file", folder.write(QStringLiteral("text.png"), QByteArray("not a picture\n"))},
		{"no path", QString()},
	};
	for (const Case &c : cases)
	{
		const QIcon ours = icons::pngIcon(c.path);
		EXPECT_EQ(ours.isNull(), c.path.isEmpty()) << c.name;
		EXPECT_TRUE(ours.availableSizes().isEmpty()) << c.name;
		EXPECT_TRUE(ours.pixmap(16, 16).isNull()) << c.name;
		expectSameIcon(ours, QIcon(c.path), c.name);
	}
}

TEST(PngIcon, APictureInAnotherFormatIsNotGuessed)
{
	TempFolder folder;
	const QString path = folder.file(QStringLiteral("bitmap.png"));
	ASSERT_TRUE(patternPicture({16, 16}, 0).save(path, "BMP"));
	EXPECT_TRUE(icons::pngIcon(path).availableSizes().isEmpty());
	EXPECT_TRUE(icons::pngIcon(path).pixmap(16, 16).isNull());
	EXPECT_TRUE(icons::readPng(path).isNull());
	EXPECT_TRUE(icons::pngPixmap(path).isNull());
	// Readable for a guess: the null results above are the refusal to guess.
	EXPECT_FALSE(QImage(path).isNull());
}

TEST(PngIcon, ReadsTheFileWhenFirstShownAndKeepsIt)
{
	TempFolder folder;
	const QString path = folder.file(QStringLiteral("picture.png"));
	ASSERT_TRUE(writePng(path, patternPicture({16, 16}, 10)));
	const QIcon icon = icons::pngIcon(path);

	const QImage replacement = patternPicture({32, 32}, 200);
	ASSERT_TRUE(QFile::remove(path));
	ASSERT_TRUE(writePng(path, replacement));
	EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
	EXPECT_TRUE(icon.pixmap(32, 32).toImage() == asPixmap(replacement));

	// Once shown, the picture stays what it was, as a QIcon's does.
	ASSERT_TRUE(QFile::remove(path));
	ASSERT_TRUE(writePng(path, patternPicture({16, 16}, 99)));
	EXPECT_TRUE(icon.pixmap(32, 32).toImage() == asPixmap(replacement));
	EXPECT_EQ(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
}

TEST(PngIcon, ACopyDrawnFirstLeavesTheOriginalItsOwnRead)
{
	TempFolder folder;
	const QString path = folder.file(QStringLiteral("picture.png"));
	ASSERT_TRUE(writePng(path, patternPicture({16, 16}, 10)));
	const QIcon original = icons::pngIcon(path);
	QIcon copy = original;
	copy.addFile(folder.file(QStringLiteral("other.png")), QSize(), QIcon::Normal, QIcon::On);
	EXPECT_FALSE(copy.pixmap(16, 16).isNull());

	const QImage replacement = patternPicture({16, 16}, 150);
	ASSERT_TRUE(QFile::remove(path));
	ASSERT_TRUE(writePng(path, replacement));
	EXPECT_TRUE(original.pixmap(16, 16).toImage() == asPixmap(replacement));
}

// A file whose header reads but whose pixels do not is left out when it is reached, and the next
// best picture is shown, as QIcon leaves such a file out from the start.
TEST(PngIcon, AnUndecodablePictureFallsBackToTheNextBest)
{
	TempFolder folder;
	const QString good = folder.file(QStringLiteral("good.png"));
	ASSERT_TRUE(writePng(good, patternPicture({16, 16}, 30)));
	const QString whole = folder.file(QStringLiteral("whole.png"));
	ASSERT_TRUE(writePng(whole, patternPicture({32, 32}, 60)));
	QFile wholeFile(whole);
	ASSERT_TRUE(wholeFile.open(QIODevice::ReadOnly));
	// The signature and the header chunk, and a little of the pixel data.
	const QString truncated = folder.write(QStringLiteral("truncated.png"), wholeFile.readAll().left(60));
	ASSERT_EQ(icons::readPng(truncated).isNull(), true);

	auto *engine = new icons::PngIconEngine;
	QIcon qts;
	for (const QString &path : {good, truncated})
	{
		engine->addFile(path, QSize(), QIcon::Normal, QIcon::Off);
		qts.addFile(path);
	}
	const QIcon ours(engine);
	EXPECT_TRUE(ours.pixmap(32, 32).toImage() == qts.pixmap(32, 32).toImage());
	EXPECT_EQ(ours.pixmap(32, 32).size(), QSize(16, 16));
	expectSameIcon(ours, qts, "with an undecodable picture");
}

TEST(PngIcon, APixmapAddedToItIsShown)
{
	TempFolder folder;
	const QString path = folder.file(QStringLiteral("picture.png"));
	ASSERT_TRUE(writePng(path, patternPicture({16, 16}, 10)));
	const QPixmap added = QPixmap::fromImage(patternPicture({16, 16}, 220));
	const QPixmap larger = QPixmap::fromImage(patternPicture({48, 48}, 120));
	QIcon ours = icons::pngIcon(path);
	QIcon qts(path);
	for (QIcon *icon : {&ours, &qts})
	{
		icon->addPixmap(added);
		icon->addPixmap(larger);
		icon->addPixmap(added, QIcon::Disabled);
	}
	expectSameIcon(ours, qts, "with added pixmaps");
	EXPECT_TRUE(ours.pixmap(16, 16).toImage() == added.toImage());
}

TEST(PngIcon, ReadsPicturesOfTheNamedFormatOnly)
{
	TempFolder folder;
	const QImage picture = patternPicture({7, 5}, 40);
	const QString png = folder.file(QStringLiteral("picture.png"));
	ASSERT_TRUE(writePng(png, picture));
	const QString bmp = folder.file(QStringLiteral("picture.bmp"));
	ASSERT_TRUE(picture.convertToFormat(QImage::Format_RGB32).save(bmp, "BMP"));
	struct Case
	{
		const char *name;
		QString path;
		const char *format;
		bool reads;
	};
	const Case cases[] = {
		{"a PNG as PNG", png, "png", true},
		{"a bitmap as bitmap", bmp, "bmp", true},
		{"a bitmap as PNG", bmp, "png", false},
		{"a PNG as bitmap", png, "bmp", false},
		{"a missing file", folder.file(QStringLiteral("missing.png")), "png", false},
	};
	for (const Case &c : cases)
		EXPECT_EQ(!icons::readPicture(c.path, c.format).isNull(), c.reads) << c.name;
	EXPECT_TRUE(icons::readPng(png).convertToFormat(QImage::Format_ARGB32) == picture);
	EXPECT_TRUE(icons::pngPixmap(png).toImage() == asPixmap(picture));
}

} // namespace

#include "application/AppearanceHelpers.h"
#include "application/Application.h"

#include "CraftedPng.h"
#include "TempFolder.h"

#include <Orvanta/Log.h>

#include <zedaraveri/core/ImageReadContext.h>
#include <zedaraveri/icons/PngIcon.h>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QImage>
#include <QImageReader>
#include <QLibraryInfo>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace OrvantaEditor;

TEST(MainWindowSize, ThreeQuartersTruncated)
{
	EXPECT_EQ(main_window_size(QSize(1920, 1040)), QSize(1440, 780));
	EXPECT_EQ(main_window_size(QSize(1366, 705)), QSize(1024, 528));
	EXPECT_EQ(main_window_size(QSize(0, 0)), QSize(0, 0));
}

// Chinese text falls back to a CJK family where the editor's fonts have no glyphs; the other
// languages leave the families alone.
TEST(LanguageFonts, OnlyChineseFallsBackToACjkFamily)
{
	struct Row
	{
		const char *language;
		bool substituted;
	};
	const Row rows[] = {{"", false}, {"de", false}, {"ru", false}, {"zh", true}};
	EXPECT_EQ(cjk_fallback_families().first(), QStringLiteral("Noto Sans CJK SC"));
	for (const Row &row : rows)
	{
		const QString family = QStringLiteral("Editor Test Family ") + QLatin1String(row.language);
		apply_language_fonts(QString::fromLatin1(row.language), {family});
		// Qt keeps substitutes in lower case.
		QStringList expected = row.substituted ? cjk_fallback_families() : QStringList();
		for (QString &name : expected)
			name = name.toLower();
		EXPECT_EQ(QFont::substitutes(family).join(QLatin1Char(',')).toStdString(),
			expected.join(QLatin1Char(',')).toStdString())
			<< row.language;
	}
}

// Qt's own strings come from the working folder first, where the install lays Qt's catalogues
// beside the editor; a language code finds its country's catalogue ("zh" finds qtbase_zh_CN.qm). A
// catalogue that is missing or damaged there leaves Qt's own folder; none at all, no translator.
TEST(QtBaseTranslator, TheWorkingFolderComesFirst)
{
	const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
	if (!QFile::exists(qtFolder + QStringLiteral("/qtbase_de.qm")))
		GTEST_SKIP() << "Qt's catalogues are not installed (qttranslations5-l10n)";
	struct Row
	{
		const char *language;
		const char *copiedAs; // Qt's German catalogue under this name in the working folder; none: nothing
		QByteArray damaged;   // or these bytes under the language's own name
		const char *cancel;   // what QPlatformTheme's "Cancel" becomes; none: no translator
	};
	const Row rows[] = {
		{"zh", "qtbase_zh_CN.qm", {}, "Abbrechen"},
		{"ru", "qtbase_ru.qm", {}, "Abbrechen"},
		{"ru", nullptr, {}, "Отмена"},
		{"ru", nullptr, "not a catalogue", "Отмена"},
		{"xx", nullptr, {}, nullptr},
		{"xx", nullptr, "not a catalogue", nullptr},
	};
	const QString previous = QDir::currentPath();
	for (const Row &row : rows)
	{
		TempFolder folder;
		if (row.copiedAs)
		{
			ASSERT_TRUE(QFile::copy(qtFolder + QStringLiteral("/qtbase_de.qm"), folder.file(row.copiedAs)));
		}
		if (!row.damaged.isEmpty())
			folder.write(QStringLiteral("qtbase_%1.qm").arg(QLatin1String(row.language)), row.damaged);
		ASSERT_TRUE(QDir::setCurrent(folder.path()));
		const std::unique_ptr<QTranslator> translator = load_qt_base_translator(QString::fromLatin1(row.language));
		QDir::setCurrent(previous);
		ASSERT_EQ(translator != nullptr, row.cancel != nullptr) << row.language;
		if (translator)
		{
			EXPECT_EQ(translator->translate("QPlatformTheme", "Cancel").toStdString(), row.cancel) << row.language;
		}
	}
}

TEST(HighDpiScaling, OffWhenAnyScalingVariableIsSet)
{
	const char *variables[] = {
		"QT_DEVICE_PIXEL_RATIO", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS"};
	EXPECT_TRUE(high_dpi_scaling_wanted([](const char *) { return false; }));
	for (const char *variable : variables)
	{
		const std::string set = variable;
		EXPECT_FALSE(high_dpi_scaling_wanted([&set](const char *name) { return set == name; })) << variable;
	}
	EXPECT_TRUE(high_dpi_scaling_wanted([](const char *name) { return std::string(name) == "QT_QPA_PLATFORM"; }));
}

TEST(MessageHandler, ForwardsEachTypeToItsLogLevel)
{
	struct Row
	{
		QtMsgType type;
		int level;
	};
	const Row rows[] = {
		{QtDebugMsg, Orvanta::Log::LEVEL_MESSAGE},
		{QtInfoMsg, Orvanta::Log::LEVEL_MESSAGE},
		{QtWarningMsg, Orvanta::Log::LEVEL_WARNING},
		{QtCriticalMsg, Orvanta::Log::LEVEL_ERROR},
	};
	qSetMessagePattern(QStringLiteral("%{message}"));
	for (const Row &row : rows)
	{
		std::vector<std::pair<int, std::string>> seen;
		const int id = Orvanta::Log::addListener(
			[&seen](Orvanta::Log::Level level, const char *text) { seen.emplace_back(level, text); });
		Application::message_handler(row.type, QMessageLogContext(), QString::fromUtf8("h\xc3\xa9llo"));
		Orvanta::Log::removeListener(id);

		ASSERT_EQ(seen.size(), 1u) << row.type;
		EXPECT_EQ(seen[0].first, row.level);
		EXPECT_EQ(seen[0].second, std::string("h\xc3\xa9llo\n"));
	}
	EXPECT_EQ(engine_log_level(QtFatalMsg), Orvanta::Log::LEVEL_FATAL);
	// 7 lies within the type's range (so converting it is defined) but names no kind of message.
	EXPECT_EQ(engine_log_level(static_cast<QtMsgType>(7)), -1);

	std::vector<std::string> seen;
	const int id = Orvanta::Log::addListener([&seen](Orvanta::Log::Level, const char *text) { seen.push_back(text); });
	Application::message_handler(static_cast<QtMsgType>(7), QMessageLogContext(), QStringLiteral("x"));
	Orvanta::Log::removeListener(id);
	EXPECT_TRUE(seen.empty());
	qSetMessagePattern(QString());
}

TEST(MessageHandler, AnImageWarningNamesItsFileOncePerFile)
{
	TempFolder folder;
	const QString first = folder.write(QStringLiteral("first.png"), pngWithTextChunk(13, 13));
	const QString second = folder.write(QStringLiteral("second.png"), pngWithTextChunk(13, 13));
	qSetMessagePattern(QStringLiteral("%{message}"));
	const QtMessageHandler previous = qInstallMessageHandler(&Application::message_handler);
	std::vector<std::string> warnings;
	const int id = Orvanta::Log::addListener([&warnings](Orvanta::Log::Level level, const char *text) {
		if (level == Orvanta::Log::LEVEL_WARNING)
			warnings.push_back(text);
	});

	const QString reads[] = {first, first, second, QString()};
	for (const QString &path : reads)
	{
		const QString file = path.isEmpty() ? first : path;
		std::unique_ptr<core::ImageReadContext> context;
		if (!path.isEmpty())
			context = std::make_unique<core::ImageReadContext>(path);
		EXPECT_FALSE(QImageReader(file).read().isNull()) << file.toStdString();
	}
	EXPECT_TRUE(core::ImageReadContext::currentFile().isEmpty());

	Orvanta::Log::removeListener(id);
	qInstallMessageHandler(previous);
	qSetMessagePattern(QString());
	const std::vector<std::string> expected = {
		"libpng warning: tEXt: CRC error (image file \"" + first.toStdString() + "\")\n",
		"libpng warning: tEXt: CRC error (image file \"" + second.toStdString() + "\")\n",
		"libpng warning: tEXt: CRC error\n",
	};
	EXPECT_EQ(warnings, expected);
}

// The editor's own pictures are decoded by their format's handler alone: the same pixels as Qt's
// guess for a real PNG, and no guess at all for a file that only bears the name.
TEST(PictureReader, DecodesOnlyTheNamedFormat)
{
	TempFolder folder;
	QImage picture(7, 5, QImage::Format_RGB32);
	picture.fill(QColor(12, 200, 40));
	picture.setPixel(3, 2, qRgb(250, 1, 2));
	const QString png = folder.file(QStringLiteral("picture.png"));
	ASSERT_TRUE(picture.save(png, "PNG"));
	const QString bitmap_named_png = folder.file(QStringLiteral("bitmap.png"));
	ASSERT_TRUE(picture.save(bitmap_named_png, "BMP"));
	const QString empty = folder.write(QStringLiteral("empty.png"), QByteArray());

	struct Row
	{
		const char *name;
		QString path;
		bool decodes;
	};
	const Row rows[] = {
		{"a PNG", png, true},
		{"a bitmap named .png", bitmap_named_png, false},
		{"an empty file", empty, false},
		{"a missing file", folder.file(QStringLiteral("missing.png")), false},
	};
	for (const Row &r : rows)
	{
		const QImage image = icons::readPicture(r.path, "png");
		EXPECT_EQ(!image.isNull(), r.decodes) << r.name;
		if (r.decodes)
			EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), picture) << r.name;
	}
	// The bitmap is readable for Qt's guess, so the null image above is the reader's refusal to guess.
	EXPECT_FALSE(QImage(bitmap_named_png).isNull());
}

#include "application/AppearanceHelpers.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QResource>
#include <QSpinBox>
#include <QTranslator>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Collects Qt's warnings while it lives.
class WarningCollector
{
public:
	WarningCollector()
	{
		warnings().clear();
		previous_ = qInstallMessageHandler(&WarningCollector::handle);
	}
	~WarningCollector() { qInstallMessageHandler(previous_); }

	static QStringList &warnings()
	{
		static QStringList list;
		return list;
	}

private:
	static void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
	{
		if (type != QtDebugMsg && type != QtInfoMsg)
			warnings() << message;
	}

	QtMessageHandler previous_;
};

QStringList placeholders(const QString &text)
{
	QStringList found;
	auto it = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
	while (it.hasNext())
		found << it.next().captured();
	found.sort();
	return found;
}

} // namespace

TEST(EditorResources, PicturesHaveTheirSizesAndADarkTextArea)
{
	struct Row
	{
		const char *path;
		QSize size;
		std::vector<QPoint> dark_points;
	};
	const Row rows[] = {
		{":/images/editor_icon.png", QSize(256, 256), {QPoint(30, 128)}},
		// Where the version, title, details and notice are drawn.
		{":/images/splashscreen_editor.png", QSize(960, 540),
			{QPoint(700, 285), QPoint(200, 420), QPoint(600, 445), QPoint(400, 495), QPoint(880, 500)}},
		{":/images/icon_folder.png", QSize(32, 32), {}},
		{":/images/icon_filter.png", QSize(32, 32), {}},
	};
	for (const Row &r : rows)
	{
		SCOPED_TRACE(r.path);
		const QImage image(QString::fromLatin1(r.path));
		ASSERT_FALSE(image.isNull());
		EXPECT_EQ(image.size(), r.size);
		for (const QPoint &p : r.dark_points)
			EXPECT_LT(QColor(image.pixel(p)).lightness(), 70) << p.x() << "," << p.y();
		// Something is drawn: the picture is not one flat colour.
		EXPECT_NE(image.pixel(0, image.height() - 1), image.pixel(image.width() / 2, image.height() / 2));
	}
}

TEST(EditorResources, StyleSheetIsCompressedAndParses)
{
	QResource resource(QStringLiteral(":/qdarkstyle/style.qss"));
	ASSERT_TRUE(resource.isValid());
	EXPECT_NE(resource.compressionAlgorithm(), QResource::NoCompression);

	QFile file(QStringLiteral(":/qdarkstyle/style.qss"));
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	const QByteArray bytes = file.readAll();
	ASSERT_FALSE(bytes.isEmpty());
	EXPECT_FALSE(bytes.contains('\0'));
	const QString sheet = QString::fromUtf8(bytes);
	for (const char *selector : {"QMainWindow", "QDockWidget", "QMenuBar", "QMenu", "QToolBar", "QPushButton",
			 "QLineEdit", "QComboBox", "QTreeView", "QTableView", "QHeaderView", "QTabBar", "QScrollBar",
			 "QProgressBar", "QToolTip", "QMessageBox"})
		EXPECT_TRUE(sheet.contains(QString::fromLatin1(selector))) << selector;

	// Qt drops a sheet it cannot parse with nothing but a warning.
	WarningCollector collector;
	QWidget widget;
	widget.setStyleSheet(sheet);
	widget.ensurePolished();
	EXPECT_TRUE(WarningCollector::warnings().isEmpty()) << qPrintable(WarningCollector::warnings().join('\n'));
}

// Pixels of the style's text colour inside the rectangle of the widget's picture.
static int lightPixels(QWidget &widget, const QRect &rect)
{
	const QImage image = widget.grab().toImage();
	int count = 0;
	for (int y = rect.top(); y <= rect.bottom(); ++y)
	{
		for (int x = rect.left(); x <= rect.right(); ++x)
		{
			if (qGray(image.pixel(x, y)) > 150)
				++count;
		}
	}
	return count;
}

TEST(EditorResources, StyleSheetDrawsTheComboAndSpinBoxArrows)
{
	QFile file(QStringLiteral(":/qdarkstyle/style.qss"));
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	const QString sheet = QString::fromUtf8(file.readAll());
	QWidget window;
	window.setStyleSheet(sheet);
	auto *combo = new QComboBox(&window);
	combo->addItem(QStringLiteral("a"));
	combo->setGeometry(0, 0, 140, 26);
	auto *spin = new QSpinBox(&window);
	spin->setValue(50); // both steps possible: neither arrow is drawn greyed out
	spin->setGeometry(0, 40, 140, 26);
	window.resize(160, 80);
	window.ensurePolished();

	// The arrows sit in the right-hand 18 pixels; the texts ("a", "50") far to the left.
	EXPECT_GE(lightPixels(*combo, QRect(122, 0, 18, 26)), 8) << "the combo box's drop-down arrow";
	EXPECT_GE(lightPixels(*spin, QRect(122, 0, 18, 13)), 8) << "the spin box's up arrow";
	EXPECT_GE(lightPixels(*spin, QRect(122, 13, 18, 13)), 8) << "the spin box's down arrow";
}

TEST(EditorResources, FontsLoadWhenTheMachineHasThem)
{
	for (const char *name : {"Roboto-Regular.ttf", "Roboto-Light.ttf"})
	{
		SCOPED_TRACE(name);
		const QString bundled = QStringLiteral(":/fonts/") + QString::fromLatin1(name);
		const QString system = QStringLiteral("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/")
			+ QString::fromLatin1(name);
		if (!QFileInfo::exists(system))
		{
			EXPECT_FALSE(QFileInfo::exists(bundled));
			continue;
		}
		ASSERT_TRUE(QFileInfo::exists(bundled));
		// As a file, and as the editor registers it: from the resource's memory.
		for (const int id : {QFontDatabase::addApplicationFont(bundled), OrvantaEditor::add_resource_font(bundled)})
		{
			ASSERT_GE(id, 0);
			EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(QStringLiteral("Roboto")));
			QImage image(64, 24, QImage::Format_ARGB32_Premultiplied);
			image.fill(Qt::white);
			{
				QPainter painter(&image);
				painter.setFont(QFont(QStringLiteral("Roboto"), 14));
				painter.setPen(Qt::black);
				painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Ag"));
			}
			int dark = 0;
			for (int y = 0; y < image.height(); ++y)
				for (int x = 0; x < image.width(); ++x)
					dark += qGray(image.pixel(x, y)) < 128;
			EXPECT_GT(dark, 10) << "text in the family draws";
			EXPECT_TRUE(QFontDatabase::removeApplicationFont(id));
		}
	}
	// What is not a font, or not there, is refused.
	for (const char *path : {":/qdarkstyle/style.qss", ":/fonts/missing.ttf"})
		EXPECT_EQ(OrvantaEditor::add_resource_font(QString::fromLatin1(path)), -1) << path;
}

TEST(EditorResources, EachLanguageTranslatesIntoItsOwnText)
{
	struct Row
	{
		const char *file;
		const char *initializing;
		const char *version;
	};
	const Row rows[] = {
		{":/translations/de.qm", "Engine wird initialisiert...", "Version %1"},
		{":/translations/ru.qm", "Инициализация движка...", "Версия %1"},
		{":/translations/zh.qm", "正在初始化引擎...", "版本 %1"},
	};
	for (const Row &r : rows)
	{
		SCOPED_TRACE(r.file);
		QTranslator translator;
		ASSERT_TRUE(translator.load(QString::fromLatin1(r.file)));
		const QString initializing = translator.translate("OrvantaEditor::Presenter", "Initializing engine...");
		EXPECT_NE(initializing, QStringLiteral("Initializing engine..."));
		EXPECT_EQ(initializing, QString::fromUtf8(r.initializing));
		EXPECT_EQ(translator.translate("OrvantaEditor::Presenter", "Version %1"), QString::fromUtf8(r.version));
	}
}

TEST(EditorResources, EveryTextIsTranslatedAndKeepsItsPlaceholders)
{
	struct Text
	{
		const char *context;
		const char *source;
	};
	const Text texts[] = {
		{"OrvantaEditor", "OrvantaEditor Crash"},
		{"OrvantaEditor",
			"Unfortunately, OrvantaEditor has crashed, we are sorry for the inconvenience caused.\nA crash dump has "
			"been saved to:\n%1\n\nDo you want to open the crash dump folder?"},
		{"OrvantaEditor::Presenter", "Initializing engine..."},
		{"OrvantaEditor::Presenter", "Shaders Compilation... %1%"},
		{"OrvantaEditor::Presenter",
			"If it's too slow, open data/configs/default.boot and change materials_loading_mode to 1."},
		{"OrvantaEditor::Presenter",
			"Please, don't modify \"auto_quit\" variable. Editor is responsible for shutting down the Engine."},
		{"OrvantaEditor::Presenter", "Version %1"},
		{"OrvantaEditor::Presenter", "%1 2019-2026 Orvanta Technologies. All rights reserved."},
		{"OrvantaEditor::Presenter", "Engine Start Failed"},
		{"OrvantaEditor::Presenter", "The engine could not be started:\n%1\n\nSee the log for details:\n%2"},
	};
	for (const char *file : {":/translations/de.qm", ":/translations/ru.qm", ":/translations/zh.qm"})
	{
		QTranslator translator;
		ASSERT_TRUE(translator.load(QString::fromLatin1(file))) << file;
		for (const Text &t : texts)
		{
			SCOPED_TRACE(std::string(file) + ": " + t.source);
			const QString translated = translator.translate(t.context, t.source);
			// An empty result means the source text in the file does not match the code's text.
			ASSERT_FALSE(translated.isEmpty());
			EXPECT_EQ(placeholders(translated), placeholders(QString::fromUtf8(t.source)));
		}
	}
}

#include "splash/SplashWidget.h"


#include "QtPrinters.h"

#include <zedaraveri/ElidedLabel.h>
#include <zedaraveri/icons/PngIcon.h>

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPaintEvent>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

// Polls a condition while events are processed, up to a deadline.
bool wait_until(const std::function<bool()> &condition, int timeout_ms = 5000)
{
	QElapsedTimer timer;
	timer.start();
	while (!condition())
	{
		if (timer.elapsed() > timeout_ms)
			return false;
		QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
	}
	return true;
}

bool wait_exposed(QWidget *w)
{
	return wait_until([w] { return w->windowHandle() && w->windowHandle()->isExposed(); });
}

// Counts paint events reaching a widget; swallows them when asked, as a display that never
// paints would.
class PaintFilter : public QObject
{
public:
	explicit PaintFilter(bool swallow)
		: swallow_(swallow)
	{
	}
	int paints = 0;
	QRegion painted;

protected:
	bool eventFilter(QObject *, QEvent *e) override
	{
		if (e->type() != QEvent::Paint)
			return false;
		++paints;
		painted += static_cast<QPaintEvent *>(e)->region();
		return swallow_;
	}

private:
	bool swallow_;
};

class SplashWidgetTest : public ::testing::Test
{
protected:
	std::unique_ptr<SplashWidget> splash = std::make_unique<SplashWidget>();
};

} // namespace

TEST_F(SplashWidgetTest, IsAFramelessBlackWindowCentredOnThePrimaryScreen)
{
	EXPECT_TRUE(splash->windowFlags() & Qt::Window);
	EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
	EXPECT_EQ(splash->palette().color(QPalette::Window), QColor(Qt::black));
	EXPECT_FALSE(splash->windowIcon().isNull());
	EXPECT_EQ(splash->size(), QSize(960, 540));
	ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
	EXPECT_EQ(splash->geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
	// Only the presenter publishes the splash.
	EXPECT_EQ(OrvantaEditor::splash_screen, nullptr);
}

// The picture covers the window with no black fill under it, so what the splash paints must be
// the picture itself, up to its corners.
TEST_F(SplashWidgetTest, PaintsItsPictureOverTheWholeWindow)
{
	const QImage picture =
		icons::readPicture(QStringLiteral(":/images/splashscreen_editor.png"), "png")
			.convertToFormat(QImage::Format_RGB32);
	ASSERT_EQ(picture.size(), QSize(960, 540));
	EXPECT_TRUE(splash->testAttribute(Qt::WA_OpaquePaintEvent));
	const QImage shown = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
	ASSERT_EQ(shown.size(), picture.size());
	for (const QPoint &spot : {QPoint(0, 0), QPoint(959, 0), QPoint(0, 539), QPoint(959, 539), QPoint(480, 100)})
		EXPECT_EQ(shown.pixel(spot), picture.pixel(spot)) << spot.x() << "," << spot.y();
}

TEST_F(SplashWidgetTest, LabelsHaveTheirLook)
{
	struct Row
	{
		const char *name;
		QLabel *label;
		const char *style;
		const char *family;
		int point_size;
		Qt::Alignment horizontal;
	};
	const Row rows[] = {
		{"version", splash->versionLabel(), "color: #F2F4F5", "Roboto", 16, Qt::AlignRight},
		{"title", splash->titleLabel(), "color: #7CAD53", "Roboto", 16, Qt::AlignLeft},
		{"details", splash->detailsLabel(), "color: #7CAD53", "Roboto", 12, Qt::AlignLeft},
		{"notice", splash->noticeLabel(), "color: #FFFFFF", "Roboto Light", 11, Qt::AlignLeft},
	};
	for (const Row &r : rows)
	{
		SCOPED_TRACE(r.name);
		ASSERT_NE(r.label, nullptr);
		EXPECT_EQ(r.label->parentWidget(), splash.get());
		EXPECT_EQ(r.label->styleSheet(), QString::fromLatin1(r.style));
		EXPECT_EQ(r.label->font().family(), QString::fromLatin1(r.family));
		EXPECT_EQ(r.label->font().pointSize(), r.point_size);
		EXPECT_EQ(r.label->alignment() & Qt::AlignHorizontal_Mask, r.horizontal);
	}
	EXPECT_TRUE(splash->noticeLabel()->font().styleStrategy() & QFont::PreferAntialias);
}

TEST_F(SplashWidgetTest, NewTextsArePlacedWithoutRunningTheEventLoop)
{
	splash->show();
	ASSERT_TRUE(wait_exposed(splash.get()));

	// Start-up phases set texts and repaint at once; no event is processed in between.
	splash->setVersion(QStringLiteral("Version 3.4.1"));
	splash->setTitle(QStringLiteral("Initializing engine..."));
	splash->setDetails(QStringLiteral("data/worlds/sample.world"));
	splash->setNotice(QStringLiteral("(c) 2019-2026"));

	const QSize version = splash->versionLabel()->sizeHint();
	const int title_height = splash->titleLabel()->sizeHint().height();
	EXPECT_EQ(splash->versionLabel()->geometry(),
		QRect(960 - 229 - version.width(), 275, version.width(), version.height()));
	EXPECT_EQ(splash->titleLabel()->geometry(), QRect(188, 406, 710, title_height));
	EXPECT_EQ(splash->detailsLabel()->geometry(),
		QRect(188, 406 + title_height - 1, 710, splash->detailsLabel()->sizeHint().height()));
	EXPECT_EQ(splash->noticeLabel()->geometry(), QRect(188, 485, 710, splash->noticeLabel()->sizeHint().height()));
}

TEST(SplashWidgetSize, FollowsTheBackgroundInDeviceIndependentPixels)
{
	struct Row
	{
		const char *name;
		QSize pixels;
		qreal ratio;
		QSize expected;
	};
	const Row rows[] = {
		{"no picture falls back to the layout size", QSize(), 1.0, QSize(960, 540)},
		{"plain picture", QSize(960, 540), 1.0, QSize(960, 540)},
		{"high-density picture", QSize(1920, 1080), 2.0, QSize(960, 540)},
		{"halves round to nearest", QSize(1921, 1081), 2.0, QSize(961, 541)},
		{"fractional ratio", QSize(1441, 811), 1.5, QSize(961, 541)},
	};
	for (const Row &r : rows)
	{
		SCOPED_TRACE(r.name);
		QPixmap pixmap;
		if (r.pixels.isValid())
		{
			pixmap = QPixmap(r.pixels);
			pixmap.setDevicePixelRatio(r.ratio);
		}
		EXPECT_EQ(SplashWidget::size_for_background(pixmap), r.expected);
	}
}

TEST_F(SplashWidgetTest, TellsExposedOnceAcrossRepaints)
{
	PaintFilter counter(false);
	splash->installEventFilter(&counter);
	QSignalSpy spy(splash.get(), &SplashWidget::exposed);
	splash->show();
	ASSERT_TRUE(spy.wait(5000));

	for (int i = 0; i < 3; ++i)
	{
		splash->setTitle(QStringLiteral("Phase %1").arg(i));
		splash->repaint();
	}
	splash->update();
	ASSERT_TRUE(wait_until([&counter] { return counter.paints >= 5; }));
	EXPECT_EQ(spy.count(), 1);
}

TEST_F(SplashWidgetTest, PaintsNewTextsAtOnceWhereTheyWereAndAreOnly)
{
	PaintFilter counter(false);
	splash->installEventFilter(&counter);
	splash->setTitle(QStringLiteral("Loading a rather long phase title for the first place"));
	splash->setDetails(QStringLiteral("data/worlds/sample.world"));
	ASSERT_TRUE(splash->show_and_wait_for_paint(5000));
	QCoreApplication::processEvents();
	const QRect old_title = splash->titleLabel()->geometry();
	const QRect old_details = splash->detailsLabel()->geometry();
	counter.paints = 0;
	counter.painted = QRegion();

	// A phase sets its texts and paints them before its own work, with no event processed in between.
	splash->setTitle(QStringLiteral("Initializing engine..."));
	splash->setDetails(QString());
	splash->paint_texts();

	EXPECT_GE(counter.paints, 1);
	for (const QRect &area : {old_title, old_details, splash->titleLabel()->geometry(), splash->detailsLabel()->geometry()})
		EXPECT_TRUE(counter.painted.contains(area)) << ::testing::PrintToString(area);
	// The picture around the texts is left as it is on screen.
	EXPECT_FALSE(counter.painted.contains(QPoint(0, 0)));
	EXPECT_FALSE(counter.painted.contains(QPoint(splash->width() / 2, 100)));
	EXPECT_LT(counter.painted.boundingRect().height(), splash->height() / 2);
}

TEST_F(SplashWidgetTest, ShowAndWaitReturnsOnceThePaintCame)
{
	QElapsedTimer timer;
	timer.start();
	EXPECT_TRUE(splash->show_and_wait_for_paint(5000));
	EXPECT_LT(timer.elapsed(), 4000);
	EXPECT_TRUE(splash->isVisible());
	// A second call finds it painted already.
	EXPECT_TRUE(splash->show_and_wait_for_paint(5000));
}

TEST_F(SplashWidgetTest, ShowAndWaitIsBoundedWhenNoPaintComes)
{
	PaintFilter swallow(true);
	splash->installEventFilter(&swallow);
	QElapsedTimer timer;
	timer.start();
	EXPECT_FALSE(splash->show_and_wait_for_paint(300));
	EXPECT_GE(timer.elapsed(), 250);
	EXPECT_LT(timer.elapsed(), 3000);
}

TEST_F(SplashWidgetTest, DetailsAreShortenedAtTheLeft)
{
	QString long_path;
	for (int i = 0; i < 60; ++i)
		long_path += QStringLiteral("/folder_%1").arg(i);
	long_path += QStringLiteral("/final_asset.mesh");

	struct Row
	{
		const char *name;
		QString text;
		bool elided;
	};
	const Row rows[] = {
		{"short text as is", QStringLiteral("materials/base.mat"), false},
		{"long path keeps its end", long_path, true},
	};
	splash->show();
	ASSERT_TRUE(wait_exposed(splash.get()));
	ElidedLabel *details = splash->detailsLabel();
	EXPECT_EQ(details->width(), 710);
	for (const Row &r : rows)
	{
		SCOPED_TRACE(r.name);
		splash->setDetails(r.text);
		splash->repaint();
		EXPECT_EQ(details->text(), r.text);
		const QString shown = details->elidedText();
		if (!r.elided)
		{
			EXPECT_EQ(shown, r.text);
			continue;
		}
		EXPECT_TRUE(shown.startsWith(QChar(0x2026))) << qPrintable(shown);
		EXPECT_TRUE(shown.endsWith(QStringLiteral("/final_asset.mesh"))) << qPrintable(shown);
		EXPECT_LE(details->fontMetrics().horizontalAdvance(shown), 710);
	}
}

TEST_F(SplashWidgetTest, KeyPressesAreIgnored)
{
	struct Row
	{
		const char *name;
		int key;
		Qt::KeyboardModifiers modifiers;
	};
	const Row rows[] = {
		{"Escape", Qt::Key_Escape, Qt::NoModifier},
		{"Return", Qt::Key_Return, Qt::NoModifier},
		{"Space", Qt::Key_Space, Qt::NoModifier},
		{"letter", Qt::Key_A, Qt::NoModifier},
		{"Alt+F4", Qt::Key_F4, Qt::AltModifier},
		{"Ctrl+W", Qt::Key_W, Qt::ControlModifier},
	};
	splash->setTitle(QStringLiteral("Loading"));
	splash->show();
	ASSERT_TRUE(wait_exposed(splash.get()));
	for (const Row &r : rows)
	{
		SCOPED_TRACE(r.name);
		QKeyEvent press(QEvent::KeyPress, r.key, r.modifiers);
		// notify() keeps the spontaneous mark that sendEvent() would clear.
		QSpontaneKeyEvent::setSpontaneous(&press);
		QApplication::instance()->notify(splash.get(), &press);
		EXPECT_FALSE(press.isAccepted());
		QCoreApplication::processEvents();
		EXPECT_TRUE(splash->isVisible());
		EXPECT_EQ(splash->titleLabel()->text(), QStringLiteral("Loading"));
	}
}

TEST_F(SplashWidgetTest, TheUserCannotCloseItButTheEditorCan)
{
	splash->show();
	ASSERT_TRUE(wait_exposed(splash.get()));

	// The window manager's close button arrives at the platform window.
	QCloseEvent from_window_system;
	QCoreApplication::sendEvent(splash->windowHandle(), &from_window_system);
	EXPECT_FALSE(from_window_system.isAccepted());
	EXPECT_TRUE(splash->isVisible());

	QCloseEvent spontaneous;
	QSpontaneKeyEvent::setSpontaneous(&spontaneous);
	QApplication::instance()->notify(splash.get(), &spontaneous);
	EXPECT_FALSE(spontaneous.isAccepted());
	EXPECT_TRUE(splash->isVisible());

	EXPECT_TRUE(splash->close());
	EXPECT_FALSE(splash->isVisible());
}

TEST(SplashWidgetWait, WaitForExposureIsBounded)
{
	enum class MainWindow
	{
		none,
		exposed,
		never_shown,
		deleted_while_waiting,
	};
	struct Row
	{
		const char *name;
		MainWindow main_window;
		qint64 min_ms;
		qint64 max_ms;
	};
	const Row rows[] = {
		{"no main window closes at once", MainWindow::none, 0, 500},
		{"exposed main window closes at once", MainWindow::exposed, 0, 500},
		{"hidden main window gives up after a second", MainWindow::never_shown, 990, 3000},
		{"main window deleted while waiting", MainWindow::deleted_while_waiting, 0, 500},
	};
	for (const Row &r : rows)
	{
		SCOPED_TRACE(r.name);
		SplashWidget splash;
		splash.show();
		ASSERT_TRUE(wait_exposed(&splash));

		QPointer<QWidget> main_window;
		if (r.main_window != MainWindow::none)
			main_window = new QWidget;
		if (r.main_window == MainWindow::exposed)
		{
			main_window->resize(200, 100);
			main_window->show();
			ASSERT_TRUE(wait_exposed(main_window));
		}
		if (r.main_window == MainWindow::deleted_while_waiting)
			main_window->deleteLater();

		QElapsedTimer timer;
		timer.start();
		splash.wait_for_exposure(main_window);
		const qint64 elapsed = timer.elapsed();
		EXPECT_GE(elapsed, r.min_ms);
		EXPECT_LE(elapsed, r.max_ms);
		EXPECT_FALSE(splash.isVisible());
		if (r.main_window == MainWindow::deleted_while_waiting)
		{
			EXPECT_TRUE(main_window.isNull());
		}
		delete main_window.data();
	}
}

#include "PresenterFixture.h"

#include "application/AppearanceHelpers.h"

#include <zedaraveri/ElidedLabel.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/wm/WindowManager.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>
#include <zedaraveri/wm/Workspace.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>

namespace
{

using WM = OrvantaEditor::WindowManager;

const QRect kScreen(0, 0, 1920, 1080);

// The whole size of a tab, which QTabBar keeps to itself.
struct TabHint : QTabBar
{
	static int width(const QTabBar *bar, int index) { return (bar->*(&TabHint::tabSizeHint))(index).width(); }
};

QString describe(const QWidget *widget, const QString &text)
{
	return QStringLiteral("%1 \"%2\" (%3)").arg(QString::fromLatin1(widget->metaObject()->className()), text,
		widget->objectName());
}

// The texts a window shows whole: each one that is elided or wider than its widget, described.
QStringList cutTexts(QWidget *window)
{
	QStringList cut;
	for (QWidget *widget : window->findChildren<QWidget *>())
	{
		if (!widget->isVisible() || widget->width() <= 0)
			continue;
		if (auto *elided = qobject_cast<ElidedLabel *>(widget))
		{
			if (elided->elidedText() != elided->text())
				cut << describe(widget, elided->text());
		}
		else if (auto *label = qobject_cast<QLabel *>(widget))
		{
			const QString text = label->text();
			if (text.isEmpty() || label->wordWrap() || Qt::mightBeRichText(text))
				continue;
			if (label->fontMetrics().horizontalAdvance(text) > label->contentsRect().width())
				cut << describe(widget, text);
		}
		else if (auto *button = qobject_cast<QAbstractButton *>(widget))
		{
			// A button's minimum holds its whole text and icon with the style's padding.
			if (!button->text().isEmpty() && button->width() < button->minimumSizeHint().width())
				cut << describe(widget, button->text());
		}
		else if (auto *bar = qobject_cast<QTabBar *>(widget))
		{
			for (int i = 0; i < bar->count(); ++i)
			{
				const QRect tab = bar->tabRect(i);
				if (tab.width() < TabHint::width(bar, i) || tab.right() > bar->width())
					cut << describe(widget, bar->tabText(i));
			}
		}
	}
	return cut;
}

class WindowFitTest : public PresenterFixture
{
protected:
	void SetUp() override
	{
		workspace::setAvailableAreaOverride(kScreen);
		OrvantaEditor::apply_editor_style(*qApp);
		PresenterFixture::SetUp();
	}
	void TearDown() override
	{
		PresenterFixture::TearDown();
		qApp->setStyleSheet(QString());
		workspace::setAvailableAreaOverride(QRect());
	}
	static void settle()
	{
		for (int i = 0; i < 8; ++i)
			QApplication::processEvents();
	}
};

TEST_F(WindowFitTest, EveryToolOpensWholeInTheDefaultLayoutAndTheMainWindowStaysOnTheScreen)
{
	ASSERT_TRUE(start());
	wm::WindowManagerPrivate *wm = depr::gui.windowManager;
	ASSERT_NE(wm, nullptr);
	// The first start's geometry on that screen (the headless screen itself is smaller, so it is set, not restored).
	window->setGeometry(QRect(192, 108, 1536, 864));
	window->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
	settle();

	int tools = 0;
	for (QWidget *tool : wm->windows())
	{
		if (wm->areaType(tool) != WM::ToolArea)
			continue;
		++tools;
		SCOPED_TRACE(tool->objectName().toStdString());
		// Each tool as at its first opening after the first start.
		wm->restoreState(workspace::getDefaultMainWindowLayout());
		settle();
		WM::show(tool);
		settle();
		QDockWidget *dock = wm->dockOf(tool);
		ASSERT_NE(dock, nullptr);
		EXPECT_TRUE(dock->isVisible());
		const QStringList cut = cutTexts(tool);
		EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(QStringLiteral("\n")));
		if (auto *scroll = dock->findChild<QScrollArea *>())
			EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << "the whole width shows";
		if (dock->isFloating())
			EXPECT_TRUE(kScreen.contains(dock->frameGeometry())) << "floating on the screen";
		else
			EXPECT_GE(wm->width(), window->width() / 2 - 8) << "the viewport keeps half the window";
		EXPECT_TRUE(kScreen.contains(window->frameGeometry()))
			<< window->frameGeometry().width() << "x" << window->frameGeometry().height();
		WM::hide(tool);
		settle();
	}
	EXPECT_GE(tools, 6);
}

} // namespace

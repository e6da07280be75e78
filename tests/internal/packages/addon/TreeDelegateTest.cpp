#include <packages/addon/Items.h>
#include <packages/addon/TreeDelegate.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace
{

const QString label = QStringLiteral("Show In Editor Plugin Manager");
const QString rowText = QStringLiteral("tools_editorplugin_double_x64.so [12 B]");

// A view set up as the history window sets up its file view: the delegate draws the rows, filters
// the viewport's events, and the view tracks the mouse. Row 0 carries the button; row 1 has the
// same text without it.
struct DelegateFixture
{
	DelegateFixture()
		: delegate(&model)
	{
		auto *plugin = new QStandardItem(rowText);
		plugin->setData(true, pkg::addon::IsEditorPluginRole);
		model.appendRow(plugin);
		model.appendRow(new QStandardItem(rowText));
		view.setModel(&model);
		view.setItemDelegate(&delegate);
		view.viewport()->installEventFilter(&delegate);
		view.setAttribute(Qt::WA_MouseTracking);
		view.resize(700, 200);
		view.show();
		exposed = QTest::qWaitForWindowExposed(&view);
	}

	QModelIndex plugin() const { return model.index(0, 0); }
	QModelIndex plain() const { return model.index(1, 0); }
	int buttonWidth() const { return view.fontMetrics().boundingRect(label).width() + 8; }
	// The button follows the row's own content; the row's size hint includes it.
	QRect buttonOf(const QModelIndex &index) const
	{
		const QRect row = view.visualRect(index);
		const int left = row.x() + view.sizeHintForIndex(index).width() - buttonWidth();
		return QRect(left, row.y(), buttonWidth(), row.height());
	}
	QPoint onButton() const { return buttonOf(plugin()).center(); }
	QPoint onText() const { return view.visualRect(plugin()).topLeft() + QPoint(10, 4); }

	void move(const QPoint &pos, Qt::MouseButtons held = Qt::NoButton)
	{
		QMouseEvent event(QEvent::MouseMove, pos, view.viewport()->mapToGlobal(pos), Qt::NoButton, held, Qt::NoModifier);
		QApplication::sendEvent(view.viewport(), &event);
	}
	// The button's fill as the view draws it now (inside the border, beside the centred label).
	QColor fill()
	{
		const QRect button = buttonOf(plugin());
		return view.viewport()->grab().toImage().pixelColor(button.left() + 2, button.center().y());
	}

	QStandardItemModel model;
	pkg::addon::TreeDelegate delegate;
	QTreeView view;
	bool exposed = false;
};

TEST(AddonTreeDelegate, OnlyARowWithTheRoleIsWidenedByTheButton)
{
	DelegateFixture f;
	ASSERT_TRUE(f.exposed);
	QTreeView plainView;
	plainView.setModel(&f.model);
	QItemDelegate plainDelegate;
	plainView.setItemDelegate(&plainDelegate);

	const QSize plain = f.view.sizeHintForIndex(f.plain());
	EXPECT_EQ(plain, plainView.sizeHintForIndex(f.plain())) << "a row without the role keeps the base size";
	const QSize widened = f.view.sizeHintForIndex(f.plugin());
	EXPECT_EQ(widened.width(), plain.width() + f.buttonWidth());
	EXPECT_EQ(widened.height(), plain.height());

	QStyleOptionViewItem option;
	option.initFrom(&f.view);
	option.rect = QRect(30, 40, 600, 20);
	EXPECT_TRUE(f.delegate.button_rect(option, f.plain()).isNull());
	const QRect button = f.delegate.button_rect(option, f.plugin());
	EXPECT_EQ(button, QRect(30 + plainDelegate.sizeHint(option, f.plain()).width(), 40,
						  option.fontMetrics.boundingRect(label).width() + 8, 20));
}

TEST(AddonTreeDelegate, OnlyALeftReleaseOverTheButtonReportsAClick)
{
	enum Where
	{
		BUTTON,
		TEXT,
		PLAIN_ROW,
	};
	struct Case
	{
		const char *name;
		Qt::MouseButton button;
		Where press;
		Where release;
		int clicks;
	};
	const Case cases[] = {
		{"press and release over the button", Qt::LeftButton, BUTTON, BUTTON, 1},
		{"press over the button, release over the text", Qt::LeftButton, BUTTON, TEXT, 0},
		// No press was recorded on the button; the release still opens the plug-in manager.
		{"press over the text, release over the button", Qt::LeftButton, TEXT, BUTTON, 1},
		{"a right click over the button", Qt::RightButton, BUTTON, BUTTON, 0},
		{"a row without the button, where it would be", Qt::LeftButton, PLAIN_ROW, PLAIN_ROW, 0},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		DelegateFixture f;
		ASSERT_TRUE(f.exposed);
		const int rowsApart = f.view.visualRect(f.plain()).y() - f.view.visualRect(f.plugin()).y();
		const auto at = [&](Where where) {
			return where == BUTTON ? f.onButton() : where == TEXT ? f.onText() : f.onButton() + QPoint(0, rowsApart);
		};
		QSignalSpy clicked(&f.delegate, &pkg::addon::TreeDelegate::showClicked);

		QTest::mousePress(f.view.viewport(), c.button, Qt::NoModifier, at(c.press));
		QTest::mouseRelease(f.view.viewport(), c.button, Qt::NoModifier, at(c.release));
		ASSERT_EQ(clicked.count(), c.clicks);
		if (c.clicks)
		{
			EXPECT_EQ(clicked.first().at(0).toModelIndex(), f.plugin());
		}

		// No press outlives its release: hovering the button again shows it unpressed.
		f.move(f.onButton());
		EXPECT_EQ(f.fill(), QColor("#636569"));
	}
}

TEST(AddonTreeDelegate, APressOverTheButtonIsKeptFromTheView)
{
	DelegateFixture f;
	ASSERT_TRUE(f.exposed);
	QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.onButton());
	QTest::mouseRelease(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.onButton());
	EXPECT_FALSE(f.view.selectionModel()->isSelected(f.plugin())) << "the row was not selected";

	QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.onText());
	EXPECT_TRUE(f.view.selectionModel()->isSelected(f.plugin())) << "a click beside the button selects the row";
}

TEST(AddonTreeDelegate, TheButtonsColourFollowsHoverAndPress)
{
	struct Case
	{
		const char *name;
		std::function<void(DelegateFixture &)> act;
		const char *fill;
	};
	const Case cases[] = {
		{"untouched", [](DelegateFixture &) {}, "#5a5b5e"},
		{"hovered", [](DelegateFixture &f) { f.move(f.onButton()); }, "#636569"},
		{"hovered, then left", [](DelegateFixture &f) {
			 f.move(f.onButton());
			 f.move(f.onText());
		 },
			"#5a5b5e"},
		{"pressed", [](DelegateFixture &f) { QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.onButton()); },
			"#457d9a"},
		{"pressed, then the pointer moved off",
			[](DelegateFixture &f) {
				QTest::mousePress(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, f.onButton());
				f.move(f.onText(), Qt::LeftButton);
			},
			"#636569"},
		{"pressed with the right button", [](DelegateFixture &f) { QTest::mousePress(f.view.viewport(), Qt::RightButton, Qt::NoModifier, f.onButton()); },
			"#636569"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		DelegateFixture f;
		ASSERT_TRUE(f.exposed);
		c.act(f);
		EXPECT_EQ(f.fill(), QColor(c.fill));
	}
}

} // namespace

#include <zedaraveri/CheckBox.h>

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace
{

// One notch of the wheel turned down over the box; whether the box kept it from its parents.
bool turnWheelDown(CheckBox &box)
{
	const QPointF centre(box.width() / 2.0, box.height() / 2.0);
	QWheelEvent event(centre, box.mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
		Qt::NoModifier, Qt::NoScrollPhase, false);
	QApplication::sendEvent(&box, &event);
	return event.isAccepted();
}

TEST(CheckBox, TheWheelPassesOverAnUnfocusedBoxAndNeverTogglesIt)
{
	QWidget form;
	auto *layout = new QVBoxLayout(&form);
	auto *other = new QLineEdit;
	auto *box = new CheckBox("Collapse the same");
	layout->addWidget(other);
	layout->addWidget(box);
	form.show();
	QApplication::setActiveWindow(&form);
	ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
	other->setFocus();
	ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));

	EXPECT_FALSE(turnWheelDown(*box)) << "the form around the box gets the wheel to scroll";
	EXPECT_FALSE(box->isChecked());

	box->setFocus();
	ASSERT_TRUE(QTest::qWaitFor([&] { return box->hasFocus(); }));
	turnWheelDown(*box);
	EXPECT_FALSE(box->isChecked());
	EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
}

TEST(CheckBox, AClickTogglesItAsAnyCheckBox)
{
	CheckBox box("Enabled");
	EXPECT_EQ(box.text(), "Enabled");
	QSignalSpy clicked(&box, &QCheckBox::clicked);
	box.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
	QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box.height() / 2));
	EXPECT_TRUE(box.isChecked());
	EXPECT_EQ(clicked.count(), 1);
}

} // namespace

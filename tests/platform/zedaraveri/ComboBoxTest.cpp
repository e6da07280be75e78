#include <zedaraveri/ComboBox.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>

#include <gtest/gtest.h>

namespace
{

// One notch of the wheel turned down over the combo.
void turnWheelDown(ComboBox &combo)
{
	const QPointF centre(combo.width() / 2.0, combo.height() / 2.0);
	QWheelEvent event(centre, combo.mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, -120), Qt::NoButton,
		Qt::NoModifier, Qt::NoScrollPhase, false);
	QApplication::sendEvent(&combo, &event);
}

TEST(ComboBox, TheWheelChangesTheValueOnlyWhenTheComboHasTheFocus)
{
	QWidget form;
	auto *layout = new QVBoxLayout(&form);
	auto *other = new QLineEdit;
	auto *combo = new ComboBox;
	combo->addItems({"Disabled", "Enabled", "Borderless Window"});
	layout->addWidget(other);
	layout->addWidget(combo);
	form.show();
	QApplication::setActiveWindow(&form);
	ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

	other->setFocus();
	ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
	turnWheelDown(*combo);
	EXPECT_EQ(combo->currentIndex(), 0) << "scrolling past the form leaves the value";

	combo->setFocus();
	ASSERT_TRUE(QTest::qWaitFor([&] { return combo->hasFocus(); }));
	turnWheelDown(*combo);
	EXPECT_EQ(combo->currentIndex(), 1);
	EXPECT_EQ(combo->focusPolicy(), Qt::StrongFocus) << "the wheel alone never gives it the focus";
}

} // namespace

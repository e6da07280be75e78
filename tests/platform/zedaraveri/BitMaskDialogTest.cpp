#include <zedaraveri/BitMaskDialog.h>
#include <zedaraveri/Menu.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Clicks a box where its indicator is, as a user would.
void clickBox(QCheckBox *box)
{
	QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

TEST(BitMaskDialog, TheNumberOfBitsIsClampedAndEveryBitStartsSet)
{
	struct Case
	{
		int bits;
		int numBits;
		int value;
	};
	const Case cases[] = {{32, 32, -1}, {8, 8, 0xFF}, {1, 1, 1}, {0, 1, 1}, {-4, 1, 1}, {40, 32, -1}};
	for (const Case &c : cases)
	{
		BitMaskDialog dialog(5, c.bits);
		EXPECT_EQ(dialog.getNumBits(), c.numBits) << c.bits;
		EXPECT_EQ(dialog.getValue(), c.value) << c.bits;
		EXPECT_EQ(dialog.getBitBox(c.numBits), nullptr);
		EXPECT_EQ(dialog.getBitBox(-1), nullptr);
	}
}

TEST(BitMaskDialog, TheBoxesStandInRowsOfEightLabelledByBitNumber)
{
	std::unique_ptr<BitMaskDialog> dialog(BitMaskDialogFactory::createDialogByType(6, 32));
	EXPECT_EQ(dialog->getType(), 6);
	EXPECT_EQ(dialog->parentWidget(), nullptr);
	dialog->show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
	for (int bit = 0; bit < 32; ++bit)
	{
		QCheckBox *box = dialog->getBitBox(bit);
		ASSERT_NE(box, nullptr);
		EXPECT_EQ(box->text(), QString::number(bit));
		QCheckBox *rowStart = dialog->getBitBox(bit - bit % 8);
		QCheckBox *column = dialog->getBitBox(bit % 8);
		EXPECT_EQ(box->y(), rowStart->y()) << bit;
		EXPECT_EQ(box->x(), column->x()) << bit;
		if (bit % 8 > 0)
		{
			EXPECT_GT(box->x(), dialog->getBitBox(bit - 1)->x()) << bit;
		}
		if (bit >= 8)
		{
			EXPECT_GT(box->y(), dialog->getBitBox(bit - 8)->y()) << bit;
		}
	}
	EXPECT_EQ(dialog->getBitBox(0)->toolTip(), "Shadow 0");
	EXPECT_EQ(BitMaskDialog::getTypeName(5), "Viewport");
	EXPECT_EQ(BitMaskDialog::getTypeName(4), "Bit");
}

TEST(BitMaskDialog, EachChangeOfTheValueIsAnnouncedOnce)
{
	BitMaskDialog dialog(5, 32);
	QSignalSpy changes(&dialog, &BitMaskDialog::bitValuesChanged);
	dialog.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

	clickBox(dialog.getBitBox(3));
	EXPECT_EQ(dialog.getValue(), ~(1 << 3));
	EXPECT_EQ(changes.count(), 1);

	dialog.setValue(0x0F0F);
	EXPECT_EQ(dialog.getValue(), 0x0F0F);
	EXPECT_TRUE(dialog.getBitBox(0)->isChecked());
	EXPECT_FALSE(dialog.getBitBox(4)->isChecked());
	EXPECT_EQ(changes.count(), 2) << "twelve boxes changed, one signal";
	dialog.setValue(0x0F0F);
	EXPECT_EQ(changes.count(), 2) << "the same value again is no change";

	QTest::mouseClick(dialog.getNoneButton(), Qt::LeftButton);
	EXPECT_EQ(dialog.getValue(), 0);
	EXPECT_EQ(changes.count(), 3);
	QTest::mouseClick(dialog.getNoneButton(), Qt::LeftButton);
	EXPECT_EQ(changes.count(), 3);

	QTest::mouseClick(dialog.getAllButton(), Qt::LeftButton);
	EXPECT_EQ(dialog.getValue(), -1);
	EXPECT_EQ(changes.count(), 4);
	EXPECT_EQ(dialog.getAllButton()->text(), "All");
	EXPECT_EQ(dialog.getNoneButton()->text(), "None");

	dialog.setValue(static_cast<int>(0x80000000u));
	EXPECT_EQ(dialog.getValue(), static_cast<int>(0x80000000u)) << "the top bit is a bit like the others";
	EXPECT_EQ(changes.count(), 5);
}

TEST(BitMaskDialog, BitsPastTheWidthAreIgnored)
{
	BitMaskDialog dialog(2, 8);
	QSignalSpy changes(&dialog, &BitMaskDialog::bitValuesChanged);
	dialog.setValue(0x1FF);
	EXPECT_EQ(dialog.getValue(), 0xFF);
	EXPECT_EQ(changes.count(), 0) << "the eight bits it has were set already";
	dialog.setValue(0x100);
	EXPECT_EQ(dialog.getValue(), 0);
	EXPECT_EQ(changes.count(), 1);
	dialog.getAllButton()->click();
	EXPECT_EQ(dialog.getValue(), 0xFF);
}

TEST(BitMaskDialog, ClicksOnItInsideAMenuLeaveTheMenuOpen)
{
	Menu menu("Filter By Mask");
	Menu *sub = new Menu("Viewport", &menu);
	menu.addMenu(sub);
	auto *action = new QWidgetAction(sub);
	BitMaskDialog *dialog = BitMaskDialogFactory::createDialogByType(5, 32);
	action->setDefaultWidget(dialog);
	sub->addAction(action);
	QSignalSpy changes(dialog, &BitMaskDialog::bitValuesChanged);

	sub->popup(QPoint(100, 100));
	ASSERT_TRUE(QTest::qWaitForWindowExposed(sub));
	ASSERT_TRUE(dialog->isVisible());

	clickBox(dialog->getBitBox(9));
	EXPECT_TRUE(sub->isVisible()) << "a click on a box";
	EXPECT_EQ(dialog->getValue(), ~(1 << 9));

	QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
	EXPECT_TRUE(sub->isVisible()) << "a click between the boxes";
	QTest::mouseClick(dialog->getBitBox(7), Qt::LeftButton, Qt::NoModifier,
		QPoint(dialog->getBitBox(7)->width() - 1, dialog->getBitBox(7)->height() - 1));
	EXPECT_TRUE(sub->isVisible()) << "a click beside a box's label";

	QTest::mouseClick(dialog->getNoneButton(), Qt::LeftButton);
	EXPECT_TRUE(sub->isVisible()) << "a click on None";
	EXPECT_EQ(dialog->getValue(), 0);
	EXPECT_EQ(changes.count(), 2);
	sub->close();
}

} // namespace

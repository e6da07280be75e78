#include "build_tool/ui/ComboBoxWithCheckboxes.h"

#include "build_tool/model/ResolutionsModel.h"
#include "build_tool/ui/ComboBoxWithCheckboxesDelegate.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using build::ComboBoxWithCheckboxes;
using build::private_impl::ComboBoxWithCheckboxesDelegate;

namespace
{

// A model that can refuse every new check state.
class RefusingModel : public QStandardItemModel
{
public:
	bool refuse = false;
	bool setData(const QModelIndex &index, const QVariant &value, int role) override
	{
		return !refuse && QStandardItemModel::setData(index, value, role);
	}
};

QVector<build::Resolution> resolutions()
{
	return {{QSize(1280, 720), QSize(16, 9)}, {QSize(1920, 1080), QSize(16, 9)}, {QSize(1024, 768), QSize(4, 3)}};
}

bool popupShown(ComboBoxWithCheckboxes &combo)
{
	return combo.view()->window()->isVisible();
}

TEST(ComboBoxWithCheckboxes, TheFirstCloseWithinASecondOfAToggleIsSwallowed)
{
	// Each step: a toggle (true) or a close request (false) at a time; after a close, whether the popup
	// is still shown.
	struct Step
	{
		qint64 at;
		bool toggle;
		bool shownAfter;
	};
	const struct
	{
		const char *name;
		QVector<Step> steps;
	} cases[] = {
		{"no toggle", {{0, false, false}}},
		{"close soon after a toggle, then again", {{100, true, false}, {600, false, true}, {700, false, false}}},
		{"close just inside the second", {{0, true, false}, {999, false, true}, {999, false, false}}},
		{"close a second after", {{0, true, false}, {1000, false, false}}},
		{"close long after", {{0, true, false}, {1500, false, false}}},
		{"a new toggle rearms", {{0, true, false}, {200, false, true}, {300, true, false}, {900, false, true}, {950, false, false}}},
		{"toggles in a row count once", {{0, true, false}, {10, true, false}, {20, false, true}, {30, false, false}}},
	};
	for (const auto &c : cases)
	{
		build::ResolutionsModel model;
		model.set_resolutions(resolutions());
		ComboBoxWithCheckboxes combo;
		combo.setModel(&model);
		auto now = std::make_shared<qint64>(0);
		combo.setClock([now] { return *now; });
		combo.show();
		combo.showPopup();
		ASSERT_TRUE(popupShown(combo)) << c.name;
		auto *delegate = qobject_cast<ComboBoxWithCheckboxesDelegate *>(combo.view()->itemDelegate());
		ASSERT_NE(delegate, nullptr);
		QStyleOptionViewItem option;
		option.state = QStyle::State_Enabled;
		option.rect = QRect(0, 0, 200, 20);
		for (int i = 0; i < c.steps.size(); ++i)
		{
			const Step &step = c.steps[i];
			*now = step.at;
			if (step.toggle)
			{
				QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
				ASSERT_TRUE(delegate->editorEvent(&space, &model, option, model.index(1))) << c.name;
				continue;
			}
			combo.hidePopup();
			EXPECT_EQ(popupShown(combo), step.shownAfter) << c.name << ", step " << i;
		}
	}
}

TEST(ComboBoxWithCheckboxes, DelegateTogglesOnLeftClicksOnTheBoxAndOnSpace)
{
	constexpr QEvent::Type Press = QEvent::MouseButtonPress;
	constexpr QEvent::Type Release = QEvent::MouseButtonRelease;
	constexpr QEvent::Type DoubleClick = QEvent::MouseButtonDblClick;
	constexpr QEvent::Type Key = QEvent::KeyPress;
	constexpr QEvent::Type Move = QEvent::MouseMove;
	enum Where
	{
		OnBox,
		BesideBox,
	};
	const struct
	{
		const char *name;
		QEvent::Type type;
		Qt::MouseButton button;
		Where where;
		int key;
		Qt::CheckState before;
		Qt::CheckState after; // the state set; `before` when nothing toggles
		bool toggles;
		bool result;
	} cases[] = {
		{"left press on the box", Press, Qt::LeftButton, OnBox, 0, Qt::Unchecked, Qt::Checked, true, true},
		{"left release on the box", Release, Qt::LeftButton, OnBox, 0, Qt::Checked, Qt::Unchecked, true, true},
		{"left double-click on the box", DoubleClick, Qt::LeftButton, OnBox, 0, Qt::Unchecked, Qt::Checked, true, true},
		{"partial becomes checked", Release, Qt::LeftButton, OnBox, 0, Qt::PartiallyChecked, Qt::Checked, true, true},
		{"right press on the box", Press, Qt::RightButton, OnBox, 0, Qt::Unchecked, Qt::Unchecked, false, false},
		{"middle release on the box", Release, Qt::MiddleButton, OnBox, 0, Qt::Unchecked, Qt::Unchecked, false, false},
		{"left press beside the box", Press, Qt::LeftButton, BesideBox, 0, Qt::Unchecked, Qt::Unchecked, false, false},
		{"left release beside the box", Release, Qt::LeftButton, BesideBox, 0, Qt::Checked, Qt::Checked, false, false},
		{"mouse move on the box", Move, Qt::NoButton, OnBox, 0, Qt::Unchecked, Qt::Unchecked, false, false},
		{"space", Key, Qt::NoButton, OnBox, Qt::Key_Space, Qt::Unchecked, Qt::Checked, true, true},
		{"select", Key, Qt::NoButton, OnBox, Qt::Key_Select, Qt::Checked, Qt::Unchecked, true, true},
		{"return", Key, Qt::NoButton, OnBox, Qt::Key_Return, Qt::Unchecked, Qt::Unchecked, false, false},
		{"a letter", Key, Qt::NoButton, OnBox, Qt::Key_A, Qt::Unchecked, Qt::Unchecked, false, false},
	};
	ComboBoxWithCheckboxesDelegate delegate;
	QStyleOptionViewItem option;
	option.state = QStyle::State_Enabled;
	option.rect = QRect(0, 0, 300, 24);
	const QRect box = delegate.checkRect(option);
	ASSERT_TRUE(box.isValid());
	ASSERT_LT(box.right(), 200);
	QSignalSpy changed(&delegate, &ComboBoxWithCheckboxesDelegate::dataChanged);
	for (const auto &c : cases)
	{
		QStandardItemModel model;
		auto *item = new QStandardItem("row");
		item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
		item->setCheckState(c.before);
		model.appendRow(item);
		changed.clear();

		const QPoint at = c.where == OnBox ? box.center() : QPoint(250, box.center().y());
		std::unique_ptr<QEvent> event;
		if (c.type == Key)
			event = std::make_unique<QKeyEvent>(QEvent::KeyPress, c.key, Qt::NoModifier);
		else
			event = std::make_unique<QMouseEvent>(c.type, at, c.button, c.button, Qt::NoModifier);

		EXPECT_EQ(delegate.editorEvent(event.get(), &model, option, model.index(0, 0)), c.result) << c.name;
		EXPECT_EQ(item->checkState(), c.after) << c.name;
		EXPECT_EQ(changed.count(), c.toggles ? 1 : 0) << c.name;
	}
}

TEST(ComboBoxWithCheckboxes, DelegateTogglesOnlyCheckableEnabledRowsAndReportsTheModelsAnswer)
{
	const struct
	{
		const char *name;
		Qt::ItemFlags flags;
		bool optionEnabled;
		bool hasState;
		bool refuse;
		Qt::CheckState before;
		Qt::CheckState after;
		bool emitted;
		bool result;
	} cases[] = {
		{"tristate unchecked", Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate, true, true, false,
			Qt::Unchecked, Qt::PartiallyChecked, true, true},
		{"tristate partial", Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate, true, true, false,
			Qt::PartiallyChecked, Qt::Checked, true, true},
		{"tristate checked", Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsUserTristate, true, true, false,
			Qt::Checked, Qt::Unchecked, true, true},
		{"not checkable", Qt::ItemIsEnabled, true, true, false, Qt::Unchecked, Qt::Unchecked, false, false},
		{"disabled row", Qt::ItemIsUserCheckable, true, true, false, Qt::Unchecked, Qt::Unchecked, false, false},
		{"disabled view", Qt::ItemIsEnabled | Qt::ItemIsUserCheckable, false, true, false, Qt::Unchecked, Qt::Unchecked,
			false, false},
		{"no check state", Qt::ItemIsEnabled | Qt::ItemIsUserCheckable, true, false, false, Qt::Unchecked, Qt::Unchecked,
			false, false},
		// The toggle is still announced, so the popup stays open; the model's refusal is the result.
		{"model refuses", Qt::ItemIsEnabled | Qt::ItemIsUserCheckable, true, true, true, Qt::Unchecked, Qt::Unchecked,
			true, false},
	};
	ComboBoxWithCheckboxesDelegate delegate;
	QSignalSpy changed(&delegate, &ComboBoxWithCheckboxesDelegate::dataChanged);
	for (const auto &c : cases)
	{
		RefusingModel model;
		auto *item = new QStandardItem("row");
		item->setFlags(c.flags);
		if (c.hasState)
			item->setData(int(c.before), Qt::CheckStateRole);
		model.appendRow(item);
		model.refuse = c.refuse;
		changed.clear();
		QStyleOptionViewItem option;
		option.state = c.optionEnabled ? QStyle::State_Enabled : QStyle::State_None;
		option.rect = QRect(0, 0, 300, 24);
		QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);

		EXPECT_EQ(delegate.editorEvent(&space, &model, option, model.index(0, 0)), c.result) << c.name;
		EXPECT_EQ(item->data(Qt::CheckStateRole).toInt(), c.hasState ? int(c.after) : 0) << c.name;
		EXPECT_EQ(changed.count(), c.emitted ? 1 : 0) << c.name;
	}
}

// A real click in the real popup: the press toggles the row, the popup's own close on the release
// is swallowed, so the user can go on checking rows.
TEST(ComboBoxWithCheckboxes, AClickOnABoxInThePopupTogglesAndKeepsItOpen)
{
	build::ResolutionsModel model;
	model.set_resolutions(resolutions());
	ComboBoxWithCheckboxes combo;
	combo.setModel(&model);
	combo.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
	combo.showPopup();
	QAbstractItemView *view = combo.view();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));

	auto *geometry = qobject_cast<ComboBoxWithCheckboxesDelegate *>(view->itemDelegate());
	ASSERT_NE(geometry, nullptr);
	QStyleOptionViewItem option;
	option.initFrom(view);
	option.state |= QStyle::State_Enabled;
	option.rect = view->visualRect(model.index(1));
	const QPoint box = geometry->checkRect(option).center();

	QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, box);
	EXPECT_TRUE(model.isChecked(1));
	EXPECT_TRUE(popupShown(combo));

	// The next row too; the close request after that one closes.
	option.rect = view->visualRect(model.index(2));
	QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, geometry->checkRect(option).center());
	EXPECT_TRUE(model.isChecked(2));
	EXPECT_TRUE(popupShown(combo));
	combo.hidePopup();
	EXPECT_FALSE(popupShown(combo));
	EXPECT_EQ(model.checked_resolutions(), (QVector<build::Resolution>{resolutions()[1], resolutions()[2]}));
}

} // namespace

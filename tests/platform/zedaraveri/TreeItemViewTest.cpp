#include "core/NamedTreeItem.h"

#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/core/TreeItem.h>
#include <zedaraveri/core/TreeModel.h>

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Where the view draws the check box of a row.
QPoint checkBoxCentre(const TreeItemView &view, const QModelIndex &index)
{
	QStyleOptionViewItem option;
	option.initFrom(view.viewport());
	option.rect = view.visualRect(index);
	option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
	option.text = index.data().toString();
	return view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view).center();
}

TEST(TreeItemView, AClickInARowsCheckBoxTogglesThatRowOnlyAndNothingIsEditedInPlace)
{
	core::TreeModel model;
	for (const char *name : {"first", "second", "third"})
		model.root()->pushBack(new NamedTreeItem(name));
	TreeItemView view;
	view.setModel(&model);
	view.resize(300, 200);
	view.show();
	ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
	EXPECT_TRUE(view.uniformRowHeights());
	EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);

	view.selectionModel()->select(model.index(0, 0), QItemSelectionModel::ClearAndSelect);
	QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, checkBoxCentre(view, model.index(1, 0)));
	EXPECT_EQ(model.index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
	EXPECT_EQ(model.index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
	EXPECT_EQ(model.index(2, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);

	QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, view.visualRect(model.index(2, 0)).center());
	EXPECT_EQ(view.findChild<QLineEdit *>(), nullptr) << "no editor opened";
	EXPECT_EQ(model.index(2, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

} // namespace

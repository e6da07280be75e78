#include "build_tool/model/AssetWildcardsModel.h"
#include "build_tool/model/AssetsListModel.h"
#include "build_tool/ui/AssetListWindow.h"
#include "build_tool/ui/AssetWildcardsWidget.h"

#include <build_tool_core/UserOptions.h>

#include <QAction>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using build::AssetListEntry;
using build::AssetWildcard;
using build::AssetWildcardList;
using build::AssetWildcardsModel;
using build::AssetWildcardsWidget;

AssetWildcardList fourRows()
{
	return {{QStringLiteral("*.a"), true, false}, {QStringLiteral("*.b"), true, false}, {QStringLiteral("*.c"), false, true},
		{QStringLiteral("*.d"), false, true}};
}

QStringList patterns(const AssetWildcardList &list)
{
	QStringList result;
	for (const AssetWildcard &wildcard : list)
		result << wildcard.pattern;
	return result;
}

// An open Check List holding one row, as after a "Check" that found something.
void fillCheckList(AssetWildcardsWidget &widget)
{
	widget.show_check_list();
	ASSERT_NE(widget.checkListWindow(), nullptr);
	Orvanta::Vector<AssetListEntry> entries;
	entries.append({QStringLiteral("a.world"), Orvanta::OGUID(1, 2, 3, 4, 5), AssetListEntry::SourceOnly});
	widget.checkListWindow()->model()->set_items(std::move(entries));
}

int checkListRows(const AssetWildcardsWidget &widget)
{
	return widget.checkListWindow() ? widget.checkListWindow()->model()->rowCount() : -1;
}

TEST(AssetWildcardsWidget, AddLineInsertsAfterTheLastSelectedRow)
{
	struct Case
	{
		const char *name;
		QList<int> selectedRows;
		int newRow;
	};
	const Case cases[] = {
		{"nothing selected: append", {}, 4},
		{"rows 1 and 3", {1, 3}, 4},
		{"rows 3 and 1, in that order", {3, 1}, 4},
		{"row 0", {0}, 1},
		{"rows 0 and 2", {0, 2}, 3},
	};
	for (const Case &c : cases)
	{
		AssetWildcardsWidget widget(nullptr, {});
		widget.set_wildcards(fourRows());
		QSignalSpy changed(&widget, &AssetWildcardsWidget::wildcardsChanged);
		QModelIndexList selection;
		for (int row : c.selectedRows)
			selection << widget.model()->index(row, 0);
		widget.add_line(selection);

		EXPECT_EQ(changed.count(), 1) << c.name;
		ASSERT_EQ(widget.wildcards().size(), 5) << c.name;
		EXPECT_EQ(widget.wildcards()[c.newRow], (AssetWildcard{QString(), false, true})) << c.name;
		const QModelIndexList selected = widget.view()->selectionModel()->selectedIndexes();
		ASSERT_EQ(selected.size(), 1) << c.name;
		EXPECT_EQ(selected[0], widget.model()->index(c.newRow, 0)) << c.name;
		EXPECT_EQ(widget.view()->findChild<QLineEdit *>(), nullptr) << c.name << ": no editor opens";
	}
}

TEST(AssetWildcardsWidget, AddLineButtonUsesTheViewsSelection)
{
	AssetWildcardsWidget widget(nullptr, {});
	widget.set_wildcards(fourRows());
	widget.view()->selectionModel()->select(widget.model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
	widget.addLineButton()->click();
	EXPECT_EQ(patterns(widget.wildcards()), QStringList({"*.a", "*.b", "", "*.c", "*.d"}));
	widget.view()->selectionModel()->clearSelection();
	widget.addLineButton()->click();
	EXPECT_EQ(widget.wildcards().size(), 6);
	EXPECT_EQ(widget.wildcards()[5].pattern, "");
}

TEST(AssetWildcardsWidget, RemoveLinesDropsEachSelectedRowOnce)
{
	struct Case
	{
		const char *name;
		QList<int> rows;
		QStringList left;
		int emitted;
	};
	const Case cases[] = {
		{"one row", {2}, {"*.a", "*.b", "*.d"}, 1},
		{"rows given out of order", {3, 0, 1}, {"*.c"}, 1},
		{"every row", {0, 1, 2, 3}, {}, 1},
		{"a row past the list is skipped", {1, 7}, {"*.a", "*.c", "*.d"}, 1},
		{"nothing", {}, {"*.a", "*.b", "*.c", "*.d"}, 0},
	};
	for (const Case &c : cases)
	{
		AssetWildcardsWidget widget(nullptr, {});
		// Indexes taken while the list was longer: a row past the four left is a stale one.
		AssetWildcardList longer = fourRows();
		for (const char *pattern : {"*.e", "*.f", "*.g", "*.h"})
			longer.append({QString::fromLatin1(pattern), true, false});
		widget.set_wildcards(longer);
		QModelIndexList indexes;
		for (int row : c.rows)
			indexes << widget.model()->index(row, 0);
		widget.set_wildcards(fourRows());
		QSignalSpy changed(&widget, &AssetWildcardsWidget::wildcardsChanged);
		widget.remove_lines(indexes);
		EXPECT_EQ(patterns(widget.wildcards()), c.left) << c.name;
		EXPECT_EQ(changed.count(), c.emitted) << c.name;
	}
}

TEST(AssetWildcardsWidget, ContextMenuOffersRemovalOnlyForASelection)
{
	AssetWildcardsWidget widget(nullptr, {});
	widget.set_wildcards(fourRows());
	const auto texts = [&](const QModelIndexList &selection) {
		std::unique_ptr<QMenu> menu(widget.make_context_menu(selection));
		QStringList result;
		for (QAction *action : menu->actions())
			result << action->text();
		return result;
	};
	const QModelIndex row0 = widget.model()->index(0, 0), row2 = widget.model()->index(2, 0);
	EXPECT_EQ(texts({}), QStringList({"Add Line"}));
	EXPECT_EQ(texts({row2}), QStringList({"Add Line", "Remove Line"}));
	EXPECT_EQ(texts({row0, row2}), QStringList({"Add Line", "Remove Lines"}));

	// Its actions work on the selection the menu was opened with.
	std::unique_ptr<QMenu> menu(widget.make_context_menu({row0, row2}));
	menu->actions().at(1)->trigger();
	EXPECT_EQ(patterns(widget.wildcards()), QStringList({"*.b", "*.d"}));
}

TEST(AssetWildcardsWidget, ContextMenuKeepsTheTextBeingTyped)
{
	for (const int action : {0, 1}) // Add Line, Remove Line
	{
		AssetWildcardsWidget widget(nullptr, {});
		widget.set_wildcards(fourRows());
		const QModelIndex row1 = widget.model()->index(1, 0);
		widget.view()->setCurrentIndex(row1);
		widget.view()->edit(row1);
		auto *editor = widget.view()->findChild<QLineEdit *>();
		ASSERT_NE(editor, nullptr);
		editor->setText(QStringLiteral("*.typed"));

		std::unique_ptr<QMenu> menu(widget.make_context_menu({widget.model()->index(3, 0)}));
		menu->actions().at(action)->trigger();
		EXPECT_EQ(widget.wildcards()[1].pattern, "*.typed") << action;
	}
}

TEST(AssetWildcardsWidget, AnEqualListChangesNothingAndKeepsTheCheckList)
{
	AssetWildcardsWidget widget(nullptr, build::default_asset_wildcards());
	widget.set_wildcards(fourRows());
	fillCheckList(widget);
	QSignalSpy changed(&widget, &AssetWildcardsWidget::wildcardsChanged);
	QSignalSpy reset(widget.model(), &AssetWildcardsModel::modelReset);

	const AssetWildcardList sameData = widget.wildcards();
	widget.set_wildcards(sameData);
	AssetWildcardList copy;
	for (const AssetWildcard &wildcard : fourRows())
		copy.append(wildcard); // equal elements in storage of its own
	ASSERT_FALSE(copy.isSharedWith(widget.wildcards()));
	widget.set_wildcards(copy);

	EXPECT_EQ(changed.count(), 0);
	EXPECT_EQ(reset.count(), 0);
	EXPECT_EQ(checkListRows(widget), 1);

	AssetWildcardList oneFlag = copy;
	oneFlag[3].source = true;
	widget.set_wildcards(oneFlag);
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(checkListRows(widget), 0);
}

TEST(AssetWildcardsWidget, RestoreDefaultsEmitsOnlyWhenSomethingChanged)
{
	const AssetWildcardList defaults = build::default_asset_wildcards();
	AssetWildcardsWidget widget(nullptr, defaults);
	QSignalSpy changed(&widget, &AssetWildcardsWidget::wildcardsChanged);
	widget.restoreDefaultsButton()->click();
	EXPECT_EQ(changed.count(), 1) << "the table starts empty";
	EXPECT_EQ(widget.wildcards(), defaults);

	widget.restoreDefaultsButton()->click();
	EXPECT_EQ(changed.count(), 1) << "already the defaults";

	widget.model()->setData(widget.model()->index(0, 0), QStringLiteral("*.cpp"));
	ASSERT_EQ(changed.count(), 2);
	widget.restore_defaults();
	EXPECT_EQ(changed.count(), 3);
	EXPECT_EQ(widget.wildcards(), defaults);
}

TEST(AssetWildcardsWidget, EveryAcceptedEditEmitsOnceAndEmptiesTheCheckList)
{
	struct Case
	{
		const char *name;
		int column, role;
		QVariant value;
		bool changes;
	};
	const Case cases[] = {
		{"Source toggled", 2, Qt::CheckStateRole, int(Qt::Checked), true},
		{"Runtime toggled", 1, Qt::CheckStateRole, int(Qt::Checked), true},
		{"pattern typed", 0, Qt::EditRole, QStringLiteral("*.x"), true},
		{"the same pattern typed again", 0, Qt::EditRole, QStringLiteral("*.a"), false},
		{"Source set to what it is", 2, Qt::CheckStateRole, int(Qt::Unchecked), false},
	};
	for (const Case &c : cases)
	{
		AssetWildcardsWidget widget(nullptr, {});
		widget.set_wildcards({{QStringLiteral("*.a"), false, false}});
		fillCheckList(widget);
		QSignalSpy changed(&widget, &AssetWildcardsWidget::wildcardsChanged);
		widget.model()->setData(widget.model()->index(0, c.column), c.value, c.role);
		EXPECT_EQ(changed.count(), c.changes ? 1 : 0) << c.name;
		EXPECT_EQ(checkListRows(widget), c.changes ? 0 : 1) << c.name;
	}
}

TEST(AssetWildcardsWidget, CheckReusesItsOpenWindowAndMakesANewOneAfterAClose)
{
	QWidget top;
	auto *widget = new AssetWildcardsWidget(nullptr, {}, &top);
	widget->set_wildcards(fourRows());
	EXPECT_EQ(widget->checkListWindow(), nullptr);

	widget->checkButton()->click();
	QPointer<build::AssetListWindow> first = widget->checkListWindow();
	ASSERT_NE(first, nullptr);
	EXPECT_TRUE(first->isVisible());
	EXPECT_TRUE(first->isWindow()) << "a window of its own, though the widget's child";
	EXPECT_EQ(first->parentWidget(), widget);
	EXPECT_TRUE(first->testAttribute(Qt::WA_DeleteOnClose));

	fillCheckList(*widget);
	widget->checkButton()->click();
	EXPECT_EQ(widget->checkListWindow(), first) << "the second Check reuses the window";
	EXPECT_EQ(checkListRows(*widget), 0) << "and lists again (no asset manager: nothing)";

	first->close();
	QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_TRUE(first.isNull());
	EXPECT_EQ(widget->checkListWindow(), nullptr);
	widget->clear_check_list(); // nothing to empty: no crash

	widget->show_check_list();
	ASSERT_NE(widget->checkListWindow(), nullptr);
	EXPECT_TRUE(widget->checkListWindow()->isVisible());
}

TEST(AssetWildcardsWidget, TheTableShowsTheModelWithOneCheckBoxDelegate)
{
	AssetWildcardsWidget widget(nullptr, {});
	QTableView *view = widget.view();
	EXPECT_EQ(view->model(), widget.model());
	EXPECT_EQ(view->selectionMode(), QAbstractItemView::ExtendedSelection);
	EXPECT_EQ(view->selectionBehavior(), QAbstractItemView::SelectItems);
	EXPECT_EQ(view->contextMenuPolicy(), Qt::CustomContextMenu);
	EXPECT_NE(view->itemDelegateForColumn(1), nullptr);
	EXPECT_EQ(view->itemDelegateForColumn(1), view->itemDelegateForColumn(2));
	EXPECT_EQ(view->itemDelegateForColumn(0), nullptr);
	EXPECT_GT(view->horizontalHeader()->minimumSectionSize(), 20);
}

} // namespace

#include "content_profiler/surface/ui/Filter.h"

#include <zedaraveri/BitMaskDialog.h>
#include <zedaraveri/ConfigFile.h>
#include <zedaraveri/Menu.h>
#include <zedaraveri/settings/SettingManager.h>
#include <zedaraveri/settings/UserSettings.h>

#include <QAction>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using prof::Filter;

namespace
{

const char *const COLUMNS_KEY = "OrvantaEditor/SurfaceProfiler/columns";
const int COLUMNS = 29;
const uint ALL_BITS = 0xFFFFFFFFu;

// Columns 3, 5 to 8 and 24 to 28 mean something only for what the viewport drew.
const std::vector<int> VIEWPORT_COLUMNS = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
	21, 22, 23, 24, 25, 26, 27, 28};
const std::vector<int> WORLD_COLUMNS = {0, 1, 2, 4, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

OrvantaEditor::UserSettings *settings()
{
	return OrvantaEditor::SettingManager::userSettings();
}

// A string of 29 flags with these columns ticked.
std::string ticked(std::initializer_list<int> columns)
{
	std::string text(COLUMNS, '0');
	for (const int column : columns)
		text[size_t(column)] = '1';
	return text;
}

class SurfaceFilterTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		settings()->setFile(std::make_shared<ConfigFile>(QString()));
		model.setColumnCount(COLUMNS);
		view.setModel(&model);
	}
	void TearDown() override
	{
		filter.reset();
		settings()->setFile(nullptr);
	}

	void makeFilter(int location = 1)
	{
		filter = std::make_unique<Filter>();
		filter->attach(&view);
		filter->set_location(location);
		filter->rebuild_columns_menu();
	}

	std::vector<int> visibleColumns() const
	{
		std::vector<int> columns;
		for (int i = 0; i < COLUMNS; ++i)
			if (!view.isColumnHidden(i))
				columns.push_back(i);
		return columns;
	}

	// The columns the menu offers, by their item data.
	std::vector<int> offeredColumns() const
	{
		std::vector<int> columns;
		for (QAction *action : filter->columns_menu()->actions())
			if (action->data().isValid())
				columns.push_back(action->data().toInt());
		return columns;
	}

	QAction *columnAction(int column) const
	{
		for (QAction *action : filter->columns_menu()->actions())
			if (action->data().isValid() && action->data().toInt() == column)
				return action;
		return nullptr;
	}

	QStandardItemModel model;
	QTreeView view;
	std::unique_ptr<Filter> filter;
};

TEST_F(SurfaceFilterTest, StoredColumnsShowOnlyWhenTheyFitTheColumnSet)
{
	const struct
	{
		const char *name;
		std::string stored;
		int location;
		bool enableAll;
		std::vector<int> visible;
	} rows[] = {
		{"nothing stored", "", 1, true, VIEWPORT_COLUMNS},
		{"an older, shorter column set", std::string(28, '1'), 1, true, VIEWPORT_COLUMNS},
		{"a longer column set", std::string(30, '1'), 2, true, WORLD_COLUMNS},
		{"two columns ticked", ticked({2, 3}), 1, false, {0, 1, 2, 3}},
		{"a viewport column ticked, from the world", ticked({2, 3}), 2, false, {0, 1, 2}},
		{"names ticked in the file stay unticked", ticked({0, 1}), 1, true, VIEWPORT_COLUMNS},
	};
	for (const auto &row : rows)
	{
		SCOPED_TRACE(row.name);
		settings()->setString(COLUMNS_KEY, row.stored.c_str());
		makeFilter(row.location);
		EXPECT_EQ(filter->enable_all_action()->isChecked(), row.enableAll);
		EXPECT_EQ(visibleColumns(), row.visible);
		EXPECT_FALSE(filter->columns()[0]);
		EXPECT_FALSE(filter->columns()[1]);
		filter.reset();
	}
}

TEST_F(SurfaceFilterTest, MenuOffersOnlyTheColumnsOfTheLocation)
{
	settings()->setString(COLUMNS_KEY, ticked({3, 24}).c_str());
	makeFilter(2);
	EXPECT_EQ(offeredColumns(), std::vector<int>(WORLD_COLUMNS.begin() + 2, WORLD_COLUMNS.end()));
	EXPECT_EQ(visibleColumns(), (std::vector<int>{0, 1})) << "ticked viewport columns stay hidden";

	filter->set_location(1);
	filter->rebuild_columns_menu();
	EXPECT_EQ(offeredColumns(), std::vector<int>(VIEWPORT_COLUMNS.begin() + 2, VIEWPORT_COLUMNS.end()));
	EXPECT_TRUE(columnAction(24)->isChecked());
	EXPECT_EQ(visibleColumns(), (std::vector<int>{0, 1, 3, 24}));
	// "Enable All" first, the "Filter By Mask" submenu last.
	EXPECT_EQ(filter->columns_menu()->actions().first(), filter->enable_all_action());
	EXPECT_EQ(filter->columns_menu()->actions().last(), filter->mask_menu()->menuAction());
}

TEST_F(SurfaceFilterTest, TickingAColumnNarrowsTheTableAndEnableAllWidensItAgain)
{
	makeFilter(1);
	ASSERT_TRUE(filter->enable_all_action()->isChecked());
	columnAction(5)->trigger();
	EXPECT_FALSE(filter->enable_all_action()->isChecked());
	EXPECT_EQ(visibleColumns(), (std::vector<int>{0, 1, 5}));
	columnAction(9)->trigger();
	EXPECT_EQ(visibleColumns(), (std::vector<int>{0, 1, 5, 9}));

	filter->enable_all_action()->trigger();
	EXPECT_TRUE(filter->enable_all_action()->isChecked()) << "clicking it always leaves it checked";
	EXPECT_FALSE(columnAction(5)->isChecked());
	EXPECT_EQ(visibleColumns(), VIEWPORT_COLUMNS);
	for (const bool flag : filter->columns())
		EXPECT_FALSE(flag);

	columnAction(9)->trigger();
	columnAction(9)->trigger();
	EXPECT_TRUE(filter->enable_all_action()->isChecked()) << "unticking the last column means all again";
}

TEST_F(SurfaceFilterTest, MaskEntriesEmitTheirWholeStateGatedByTheMaster)
{
	makeFilter(1);
	ASSERT_EQ(filter->mask_actions().size(), 6);
	ASSERT_EQ(filter->mask_dialogs().size(), 6);
	const int types[] = {5, 6, 2, 1, 3, 10};
	for (int i = 0; i < 6; ++i)
	{
		EXPECT_EQ(filter->mask_dialogs()[i]->getType(), types[i]);
		EXPECT_EQ(filter->mask_dialogs()[i]->getNumBits(), 32);
		EXPECT_FALSE(filter->mask_actions()[i]->isChecked());
	}
	EXPECT_EQ(filter->mask_actions()[3]->text(), "Physics Intersection");
	QSignalSpy spy(filter.get(), &Filter::masksChanged);
	const auto lastFlags = [&] { return spy.last().at(0).value<Orvanta::Vector<bool>>(); };
	const auto lastValues = [&] { return spy.last().at(1).value<Orvanta::Vector<uint>>(); };

	filter->mask_actions()[2]->setChecked(true);
	ASSERT_EQ(spy.count(), 1) << "an entry ticked without the master still reports";
	EXPECT_EQ(lastFlags(), (Orvanta::Vector<bool>{false, false, false, false, false, false}));
	EXPECT_EQ(lastValues(), (Orvanta::Vector<uint>{ALL_BITS, ALL_BITS, ALL_BITS, ALL_BITS, ALL_BITS, ALL_BITS}));

	filter->mask_master_action()->setChecked(true);
	ASSERT_EQ(spy.count(), 2);
	EXPECT_EQ(lastFlags(), (Orvanta::Vector<bool>{false, false, true, false, false, false}));

	filter->mask_dialogs()[4]->setValue(5);
	ASSERT_EQ(spy.count(), 3) << "a change of bits reports once";
	EXPECT_EQ(lastValues()[4], 5u);
	EXPECT_EQ(lastValues()[0], ALL_BITS);

	// "Enable All" unticks the master (the entries keep their ticks): every filter goes off.
	filter->enable_all_action()->trigger();
	ASSERT_EQ(spy.count(), 4);
	EXPECT_EQ(lastFlags(), (Orvanta::Vector<bool>{false, false, false, false, false, false}));
	EXPECT_TRUE(filter->mask_actions()[2]->isChecked());
	EXPECT_FALSE(filter->mask_master_action()->isChecked());

	filter->enable_all_action()->trigger();
	EXPECT_EQ(spy.count(), 4) << "with the master already off nothing changes";
}

TEST_F(SurfaceFilterTest, FlagsAreStoredWhenTheFilterGoes)
{
	makeFilter(1);
	filter.reset();
	EXPECT_EQ(settings()->getString(COLUMNS_KEY, "missing").str(), std::string(COLUMNS, '0'))
		<< "stored even when the menu was never opened";

	settings()->setString(COLUMNS_KEY, ticked({2, 3}).c_str());
	makeFilter(2);
	filter->rebuild_columns_menu();
	columnAction(12)->trigger();
	filter.reset();
	EXPECT_EQ(settings()->getString(COLUMNS_KEY, "").str(), ticked({2, 3, 12}))
		<< "a column the location hides keeps its tick";
}

} // namespace

#include "cleaner/ui/SimilarFilter.h"

#include <zedaraveri/Menu.h>

#include <QAction>

#include <gtest/gtest.h>

#include <string>

using cleaner::SimilarFilter;

namespace
{

// "Enable All" checked or not, then per entry its check mark, its flag and whether it is searched.
std::string state(const SimilarFilter &filter, const Orvanta::Vector<bool> &checked)
{
	std::string text = filter.enable_all_action()->isChecked() ? "all" : "some";
	const Orvanta::Vector<bool> enabled = filter.enabled_list();
	for (int i = 0; i < filter.entry_actions().size(); ++i)
		text += std::string(" ") + (filter.entry_actions()[i]->isChecked() ? "x" : "-") + (checked[i] ? "1" : "0") +
			(enabled[i] ? "+" : "");
	return text;
}

TEST(SimilarFilter, MenuShowsEnableAllThenOneEntryPerKind)
{
	Orvanta::Vector<bool> checked{false, true};
	SimilarFilter filter(&checked);
	Menu *menu = filter.create_menu();
	QStringList texts;
	for (QAction *action : menu->actions())
		texts << (action->isSeparator() ? "|" : action->text() + (action->isCheckable() ? "?" : ""));
	EXPECT_EQ(texts.join(' '), "Enable All? | Materials? Textures?");
	EXPECT_EQ(filter.entry_actions()[0]->data().toInt(), 0);
	EXPECT_EQ(filter.entry_actions()[1]->data().toInt(), 1);
	EXPECT_EQ(state(filter, checked), "some -0 x1+") << "built from the stored flags";
}

TEST(SimilarFilter, ChoosingEntriesEditsTheFlagsAndWhatIsSearched)
{
	Orvanta::Vector<bool> checked{false, false};
	SimilarFilter filter(&checked);
	filter.create_menu();
	QAction *all = filter.enable_all_action();
	QAction *materials = filter.entry_actions()[0];
	QAction *textures = filter.entry_actions()[1];
	// Each step chooses an action of the menu (a click toggles a checkable one), in order.
	const struct
	{
		QAction *chosen;
		const char *after;
	} steps[] = {
		{nullptr, "all -0+ -0+"},
		{textures, "some -0 x1+"},
		{materials, "some x1+ x1+"},
		{textures, "some x1+ -0"},
		{all, "all -0+ -0+"},
		{all, "all -0+ -0+"},
		{materials, "some x1+ -0"},
		{materials, "all -0+ -0+"},
	};
	for (const auto &step : steps)
	{
		if (step.chosen)
			step.chosen->trigger();
		EXPECT_EQ(state(filter, checked), step.after) << (step.chosen ? step.chosen->text().toStdString() : "start");
	}
}

TEST(SimilarFilter, StoredFlagsOfAnotherLengthBecomeOnePerKind)
{
	Orvanta::Vector<bool> checked{true};
	SimilarFilter filter(&checked);
	filter.create_menu();
	ASSERT_EQ(checked.size(), 2);
	EXPECT_EQ(state(filter, checked), "some x1+ -0");
}

} // namespace

#include <zedaraveri/AccordionWidget.h>

#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace
{

std::vector<bool> collapsedStates(const AccordionWidget &accordion)
{
	std::vector<bool> states;
	for (int i = 0; i < accordion.count(); ++i)
		states.push_back(accordion.section(i)->isCollapsed());
	return states;
}

TEST(AccordionWidget, HeaderClicksOpenAndCloseSectionsAndOnlyOneStaysOpenWhenAsked)
{
	struct Case
	{
		const char *name;
		bool multipleOpen;
		std::vector<bool> collapsedFirst; // set by code before the clicks
		std::vector<int> clicks;
		std::vector<bool> expected;
	};
	const Case cases[] = {
		{"sections start open", true, {}, {}, {false, false, false}},
		{"independent sections close one by one", true, {}, {0, 2}, {true, false, true}},
		{"a second click opens again", true, {}, {1, 1}, {false, false, false}},
		{"opening keeps the others open", true, {true, true, true}, {1}, {true, false, true}},
		{"one at a time: only the first starts open", false, {}, {}, {false, true, true}},
		{"opening one closes the others", false, {true, true, true}, {1}, {true, false, true}},
		{"opening another moves the open one", false, {true, true, true}, {1, 2}, {true, true, false}},
		{"closing the only open one leaves all closed", false, {true, true, true}, {0, 0}, {true, true, true}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		AccordionWidget accordion(c.multipleOpen);
		std::vector<QLabel *> bodies;
		for (const char *title : {"One", "Two", "Three"})
		{
			bodies.push_back(new QLabel(title));
			accordion.addSection(title, bodies.back());
		}
		for (size_t i = 0; i < c.collapsedFirst.size(); ++i)
			accordion.section(int(i))->setCollapsed(c.collapsedFirst[i]);
		for (int index : c.clicks)
			accordion.section(index)->headerButton()->click();
		EXPECT_EQ(collapsedStates(accordion), c.expected);
		for (int i = 0; i < accordion.count(); ++i)
		{
			EXPECT_EQ(bodies[size_t(i)]->isHidden(), c.expected[size_t(i)]) << "section " << i;
			EXPECT_EQ(accordion.section(i)->headerButton()->arrowType(),
				c.expected[size_t(i)] ? Qt::RightArrow : Qt::DownArrow);
		}
	}
}

TEST(AccordionWidget, OnClickedReportsTheUserOnlyAndCollapsedChangedEveryChange)
{
	AccordionWidget accordion(true);
	AccordionSectionWidget *section = accordion.addSection("Arguments", new QLabel("body"));
	EXPECT_EQ(section->title(), "Arguments");
	QSignalSpy clicked(section, &AccordionSectionWidget::onClicked);
	QSignalSpy collapsed(section, &AccordionSectionWidget::collapsedChanged);

	section->setCollapsed(true);
	section->setCollapsed(true);
	EXPECT_EQ(clicked.count(), 0);
	ASSERT_EQ(collapsed.count(), 1) << "setting the same state again reports nothing";
	EXPECT_EQ(collapsed.at(0).at(0).toBool(), true);

	section->headerButton()->click();
	EXPECT_EQ(clicked.count(), 1);
	ASSERT_EQ(collapsed.count(), 2);
	EXPECT_EQ(collapsed.at(1).at(0).toBool(), false);
	EXPECT_FALSE(section->isCollapsed());
}

TEST(AccordionWidget, HeaderCheckBoxIsSetByCodeWithoutClickedAndReportsTheUsersClick)
{
	AccordionWidget accordion(true);
	AccordionSectionWidget *plain = accordion.addSection("Copy User Files", new QLabel("rules"));
	AccordionSectionWidget *checkable = accordion.addSection("Pack data files", new QLabel("excludes"), true);
	EXPECT_FALSE(plain->isCheckable());
	EXPECT_EQ(plain->checkBox(), nullptr);
	plain->setChecked(true);
	EXPECT_FALSE(plain->isChecked()) << "a section without a check box is never checked";

	ASSERT_TRUE(checkable->isCheckable());
	QSignalSpy clicked(checkable->checkBox(), &QCheckBox::clicked);
	QSignalSpy opened(checkable, &AccordionSectionWidget::onClicked);
	checkable->setChecked(true);
	EXPECT_TRUE(checkable->isChecked());
	EXPECT_EQ(clicked.count(), 0);

	checkable->checkBox()->click();
	EXPECT_FALSE(checkable->isChecked());
	ASSERT_EQ(clicked.count(), 1);
	EXPECT_EQ(clicked.at(0).at(0).toBool(), false);
	EXPECT_EQ(opened.count(), 0) << "the check box does not open or close the section";
	EXPECT_FALSE(checkable->isCollapsed());

	checkable->setHeaderToolTip("<p>Delete the unused assets.</p>");
	EXPECT_EQ(checkable->headerButton()->toolTip(), "<p>Delete the unused assets.</p>");
	EXPECT_EQ(checkable->checkBox()->toolTip(), "<p>Delete the unused assets.</p>");
}

TEST(AccordionWidget, ASectionWithoutBodyStillOpensAndCloses)
{
	AccordionWidget accordion(false);
	AccordionSectionWidget *section = accordion.addSection("Empty", nullptr);
	EXPECT_EQ(section->body(), nullptr);
	section->headerButton()->click();
	EXPECT_TRUE(section->isCollapsed());
	EXPECT_EQ(accordion.section(1), nullptr);
	EXPECT_EQ(accordion.section(-1), nullptr);
}

TEST(AccordionWidget, ASectionOrBodyDeletedElsewhereIsForgotten)
{
	AccordionWidget accordion(false);
	auto *body = new QLabel("Body");
	AccordionSectionWidget *first = accordion.addSection("One", body);
	accordion.addSection("Two", new QLabel("Two"));
	delete body;
	EXPECT_EQ(first->body(), nullptr);
	first->headerButton()->click(); // closes without touching the deleted body

	delete accordion.section(1);
	EXPECT_EQ(accordion.count(), 1);
	first->headerButton()->click(); // opening closes the others: none left to touch
	EXPECT_FALSE(first->isCollapsed());
}

} // namespace

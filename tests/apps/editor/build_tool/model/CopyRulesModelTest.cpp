#include "build_tool/model/CopyRulesModel.h"

#include <QBrush>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using build::CopyRule;
using build::CopyRuleList;
using build::CopyRulesModel;

TEST(CopyRulesModel, WithoutAListItHasNoRowsAndRefusesEdits)
{
	CopyRulesModel model;
	EXPECT_EQ(model.rowCount(), 0);
	EXPECT_EQ(model.columnCount(), 2);
	EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("/a"), Qt::EditRole));
}

TEST(CopyRulesModel, ShowsEachRuleAndTheHeaders)
{
	CopyRuleList rules{{"/src/a", "a"}, {"/src/b", "docs/"}};
	CopyRulesModel model;
	model.set_list(&rules);
	ASSERT_EQ(model.rowCount(), 2);
	EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("/src/b"));
	EXPECT_EQ(model.data(model.index(1, 1), Qt::EditRole).toString(), QStringLiteral("docs/"));
	EXPECT_FALSE(model.data(model.index(1, 1), Qt::ToolTipRole).isValid());
	EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("From (Absolute Path)"));
	EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("To (Relative Path)"));
	EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
	EXPECT_TRUE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
	EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags) << "no cell, nothing to edit";
}

TEST(CopyRulesModel, SetDataWritesTheOwnersListAndSignalsOnlyRealChanges)
{
	struct Case
	{
		const char *name;
		int row;
		int column;
		int role;
		QString text;
		bool accepted;
		bool signalled;
		CopyRule rowAfter;
	};
	const CopyRule before{"/src/a", "a"};
	const Case cases[] = {
		{"same source", 0, 0, Qt::EditRole, "/src/a", true, false, before},
		{"same target", 0, 1, Qt::EditRole, "a", true, false, before},
		{"new source", 0, 0, Qt::EditRole, "/src/b", true, true, {"/src/b", "a"}},
		{"new target", 0, 1, Qt::EditRole, "b/", true, true, {"/src/a", "b/"}},
		{"emptied target", 0, 1, Qt::EditRole, "", true, true, {"/src/a", ""}},
		{"display role", 0, 0, Qt::DisplayRole, "/src/b", false, false, before},
		{"row past the end", 1, 0, Qt::EditRole, "/src/b", false, false, before},
		{"third column", 0, 2, Qt::EditRole, "/src/b", false, false, before},
	};
	for (const Case &c : cases)
	{
		CopyRuleList rules{before};
		CopyRulesModel model;
		model.set_list(&rules);
		QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
		EXPECT_EQ(model.setData(model.index(c.row, c.column), c.text, c.role), c.accepted) << c.name;
		EXPECT_EQ(changed.count(), c.signalled ? 1 : 0) << c.name;
		ASSERT_EQ(rules.size(), 1) << c.name;
		EXPECT_EQ(rules[0], c.rowAfter) << c.name;
	}
}

TEST(CopyRulesModel, TargetsTheBuildWouldSkipAreRed)
{
	struct Case
	{
		const char *to;
		bool red;
	};
	const Case cases[] = {
		{"", false},
		{"docs/readme.txt", false},
		{"/docs", false},
		{"a/../../b", false},
		{"../x", true},
		{"../x/../y", true},
		{"..", true},
		{"..\\up.txt", true},
		{"C:/Windows/x.txt", true},
	};
	for (const Case &c : cases)
	{
		CopyRuleList rules{{"/src/a", c.to}};
		CopyRulesModel model;
		model.set_list(&rules);
		const QVariant colour = model.data(model.index(0, 1), Qt::ForegroundRole);
		EXPECT_EQ(colour.isValid(), c.red) << c.to;
		EXPECT_EQ(model.data(model.index(0, 1), Qt::ToolTipRole).toString(),
			c.red ? QStringLiteral("The build skips this rule: its target leaves the build folder.") : QString())
			<< c.to;
		EXPECT_FALSE(model.data(model.index(0, 0), Qt::ForegroundRole).isValid()) << c.to;
		EXPECT_EQ(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QString::fromUtf8(c.to)) << c.to;
	}
}

} // namespace

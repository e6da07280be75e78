#include "build_tool/model/StringListModel.h"

#include "build_tool/model/DataRelativePath.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using build::StringListModel;
using Strings = Orvanta::Vector<Orvanta::String>;

TEST(StringListModel, WithoutAListItHasNoRowsAndRefusesEdits)
{
	StringListModel model;
	EXPECT_EQ(model.rowCount(), 0);
	EXPECT_EQ(model.columnCount(), 1);
	EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("x"), Qt::EditRole));
}

TEST(StringListModel, ShowsUtf8TextUpToItsNulUnderOneTitle)
{
	Strings list{Orvanta::String("caf\xc3\xa9"), Orvanta::String("ab\0cd", 5)};
	StringListModel model;
	model.set_title(QStringLiteral("Exclude Files"));
	model.set_list(&list);
	EXPECT_EQ(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QString::fromUtf8("caf\xc3\xa9"));
	EXPECT_EQ(model.data(model.index(1, 0), Qt::EditRole).toString(), QStringLiteral("ab"));
	EXPECT_FALSE(model.data(model.index(0, 0), Qt::ToolTipRole).isValid());
	EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Exclude Files"));
	EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Exclude Files"));
	EXPECT_FALSE(model.headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
	EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
	EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags) << "no cell, nothing to edit";
}

TEST(StringListModel, SetDataComparesBytesAndSignalsOnlyRealChanges)
{
	struct Case
	{
		const char *name;
		bool extensions;
		int row;
		int role;
		QString text;
		bool accepted;
		bool signalled;
		std::string stored;
	};
	const Case cases[] = {
		{"same text", false, 0, Qt::EditRole, "cache", true, false, "cache"},
		{"new text", false, 0, Qt::EditRole, "db", true, true, "db"},
		{"non-ASCII text", false, 0, Qt::EditRole, QString::fromUtf8("\xc3\xa9t\xc3\xa9"), true, true, "\xc3\xa9t\xc3\xa9"},
		{"dot kept without normaliser", false, 0, Qt::EditRole, ".db", true, true, ".db"},
		{"extension loses its dot", true, 0, Qt::EditRole, ".db", true, true, "db"},
		{"dotted same extension", true, 0, Qt::EditRole, ".cache", true, false, "cache"},
		{"only one dot goes", true, 0, Qt::EditRole, "..db", true, true, ".db"},
		{"display role", false, 0, Qt::DisplayRole, "db", false, false, "cache"},
		{"row past the end", false, 1, Qt::EditRole, "db", false, false, "cache"},
	};
	for (const Case &c : cases)
	{
		Strings list{"cache"};
		StringListModel model;
		if (c.extensions)
			model.set_normalizer(&build::extension_without_dot);
		model.set_list(&list);
		QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
		EXPECT_EQ(model.setData(model.index(c.row, 0), c.text, c.role), c.accepted) << c.name;
		EXPECT_EQ(changed.count(), c.signalled ? 1 : 0) << c.name;
		ASSERT_EQ(list.size(), 1) << c.name;
		EXPECT_EQ(list[0].str(), c.stored) << c.name;
	}
}

} // namespace

#include "build_tool/model/AssetWildcardsModel.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using build::AssetWildcard;
using build::AssetWildcardList;
using build::AssetWildcardsModel;

// Reaches rows past the list, as a stale index does.
class OpenModel : public AssetWildcardsModel
{
public:
	using AssetWildcardsModel::createIndex;
};

AssetWildcardList twoRows()
{
	return {{QStringLiteral("*.world"), true, false}, {QStringLiteral("*.png"), false, true}};
}

TEST(AssetWildcardsModel, ShowsPatternsAndCheckStatesPerColumn)
{
	OpenModel model;
	model.set_list(twoRows());
	ASSERT_EQ(model.rowCount(), 2);
	ASSERT_EQ(model.columnCount(), 3);

	struct Case
	{
		int row, column, role;
		QVariant expected;
	};
	const Case cases[] = {
		{0, 0, Qt::DisplayRole, QStringLiteral("*.world")},
		{1, 0, Qt::EditRole, QStringLiteral("*.png")},
		{0, 1, Qt::DisplayRole, QVariant()},
		{0, 0, Qt::CheckStateRole, QVariant()},
		{0, 1, Qt::CheckStateRole, int(Qt::Unchecked)}, // Runtime is `primary`
		{0, 2, Qt::CheckStateRole, int(Qt::Checked)},   // Source is `source`
		{1, 1, Qt::CheckStateRole, int(Qt::Checked)},
		{1, 2, Qt::CheckStateRole, int(Qt::Unchecked)},
		{0, 0, Qt::ToolTipRole, QVariant()},
		{2, 0, Qt::DisplayRole, QVariant()},
	};
	for (const Case &c : cases)
	{
		const QVariant value = model.data(model.index(c.row, c.column), c.role);
		EXPECT_EQ(value.isValid(), c.expected.isValid()) << c.row << "," << c.column << " role " << c.role;
		if (c.expected.isValid())
			EXPECT_EQ(value.toString(), c.expected.toString()) << c.row << "," << c.column << " role " << c.role;
	}
	EXPECT_FALSE(model.data(model.createIndex(5, 0), Qt::DisplayRole).isValid()) << "a row past the list";
}

TEST(AssetWildcardsModel, FlagsLetOnlyThePatternBeSelectedAndEdited)
{
	OpenModel model;
	model.set_list(twoRows());
	const Qt::ItemFlags pattern = model.flags(model.index(0, 0));
	EXPECT_TRUE(pattern & Qt::ItemIsEditable);
	EXPECT_TRUE(pattern & Qt::ItemIsSelectable);
	EXPECT_FALSE(pattern & Qt::ItemIsUserCheckable);
	for (int column : {1, 2})
	{
		const Qt::ItemFlags box = model.flags(model.index(0, column));
		EXPECT_TRUE(box & Qt::ItemIsUserCheckable) << column;
		EXPECT_TRUE(box & Qt::ItemIsEnabled) << column;
		EXPECT_FALSE(box & Qt::ItemIsSelectable) << column;
		EXPECT_FALSE(box & Qt::ItemIsEditable) << column;
	}
	EXPECT_EQ(model.flags(QModelIndex()), Qt::NoItemFlags);
	EXPECT_EQ(model.flags(model.createIndex(2, 0)), Qt::NoItemFlags);
}

TEST(AssetWildcardsModel, HeadersAreHorizontalDisplayTextsOnly)
{
	OpenModel model;
	EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Force-Include List");
	EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Runtime");
	EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Source");
	EXPECT_FALSE(model.headerData(3, Qt::Horizontal).isValid());
	EXPECT_FALSE(model.headerData(0, Qt::Vertical).isValid());
	EXPECT_FALSE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

TEST(AssetWildcardsModel, SetDataChangesOnlyRealChangesAndSaysSo)
{
	struct Case
	{
		const char *name;
		int row, column, role;
		QVariant value;
		bool accepted;
		AssetWildcard row0After;
	};
	const AssetWildcard start{QStringLiteral("*.world"), true, false};
	const Case cases[] = {
		{"new pattern", 0, 0, Qt::EditRole, QStringLiteral("*.prop"), true, {QStringLiteral("*.prop"), true, false}},
		{"same pattern", 0, 0, Qt::EditRole, QStringLiteral("*.world"), false, start},
		{"pattern differing in case", 0, 0, Qt::EditRole, QStringLiteral("*.WORLD"), true,
			{QStringLiteral("*.WORLD"), true, false}},
		{"empty pattern is taken", 0, 0, Qt::EditRole, QString(), true, {QString(), true, false}},
		{"check Runtime", 0, 1, Qt::CheckStateRole, int(Qt::Checked), true, {QStringLiteral("*.world"), true, true}},
		{"uncheck Source", 0, 2, Qt::CheckStateRole, int(Qt::Unchecked), true, {QStringLiteral("*.world"), false, false}},
		{"Source checked again", 0, 2, Qt::CheckStateRole, int(Qt::Checked), false, start},
		{"Runtime unchecked again", 0, 1, Qt::CheckStateRole, int(Qt::Unchecked), false, start},
		{"partial is not checked: Source off", 0, 2, Qt::CheckStateRole, int(Qt::PartiallyChecked), true,
			{QStringLiteral("*.world"), false, false}},
		{"partial on an unchecked box: no change", 0, 1, Qt::CheckStateRole, int(Qt::PartiallyChecked), false, start},
		{"a value that is no number", 0, 1, Qt::CheckStateRole, QStringLiteral("yes"), false, start},
		{"check state on the pattern", 0, 0, Qt::CheckStateRole, int(Qt::Checked), false, start},
		{"text on a check box", 0, 1, Qt::EditRole, QStringLiteral("*.x"), false, start},
		{"another role", 0, 0, Qt::ToolTipRole, QStringLiteral("*.x"), false, start},
		{"row past the list", 2, 0, Qt::EditRole, QStringLiteral("*.x"), false, start},
	};
	for (const Case &c : cases)
	{
		OpenModel model;
		model.set_list({start, {QStringLiteral("*.png"), false, true}});
		QSignalSpy changed(&model, &AssetWildcardsModel::dataChanged);
		const QModelIndex index = c.row < 2 ? model.index(c.row, c.column) : model.createIndex(c.row, c.column);
		EXPECT_EQ(model.setData(index, c.value, c.role), c.accepted) << c.name;
		ASSERT_EQ(changed.count(), c.accepted ? 1 : 0) << c.name;
		if (c.accepted)
		{
			EXPECT_EQ(changed[0][0].value<QModelIndex>(), index) << c.name;
			EXPECT_EQ(changed[0][1].value<QModelIndex>(), index) << c.name;
		}
		EXPECT_EQ(model.list()[0], c.row0After) << c.name;
		EXPECT_EQ(model.list()[1], (AssetWildcard{QStringLiteral("*.png"), false, true})) << c.name;
	}
}

TEST(AssetWildcardsModel, SetListResetsTheModel)
{
	OpenModel model;
	QSignalSpy reset(&model, &AssetWildcardsModel::modelReset);
	model.set_list(twoRows());
	EXPECT_EQ(reset.count(), 1);
	EXPECT_EQ(model.list(), twoRows());
	model.set_list({});
	EXPECT_EQ(model.rowCount(), 0);
}

} // namespace

#include "build_tool/model/ResolutionsModel.h"

#include "build_tool/MetaTypes.h"

#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using build::Resolution;
using build::ResolutionsModel;

namespace
{

Resolution make(int width, int height, int aspectWidth, int aspectHeight)
{
	return Resolution{QSize(width, height), QSize(aspectWidth, aspectHeight)};
}

const QVector<Resolution> three = {make(1920, 1080, 16, 9), make(1280, 1024, 5, 4), make(3440, 1440, 21, 9)};

TEST(ResolutionsModel, RowsFollowTheGivenListUncheckedAndLabelled)
{
	build::register_meta_types();
	const struct
	{
		QVector<Resolution> list;
		QStringList labels;
	} cases[] = {
		{{}, {}},
		{three, {"1920x1080 [16:9]", "1280x1024 [5:4]", "3440x1440 [21:9]"}},
		// Out of preset order and no preset at all: kept as given.
		{{make(800, 600, 4, 3), make(2560, 1080, 21, 9), make(7, 3, 1, 1)}, {"800x600 [4:3]", "2560x1080 [21:9]", "7x3 [1:1]"}},
	};
	for (const auto &c : cases)
	{
		ResolutionsModel model;
		model.set_resolutions(three);
		model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole);
		QSignalSpy reset(&model, &ResolutionsModel::modelReset);
		model.set_resolutions(c.list);
		EXPECT_EQ(reset.count(), 1);
		ASSERT_EQ(model.rowCount(), c.list.size());
		for (int row = 0; row < model.rowCount(); ++row)
		{
			const QModelIndex index = model.index(row);
			EXPECT_EQ(index.data(Qt::DisplayRole).toString(), c.labels[row]);
			EXPECT_EQ(index.data(Qt::EditRole).toString(), c.labels[row]);
			EXPECT_EQ(index.data(Qt::CheckStateRole).toInt(), Qt::Unchecked) << row;
			// Role 257 gives back the very resolution, as its registered type.
			const QVariant carried = index.data(Qt::UserRole + 1);
			EXPECT_STREQ(carried.typeName(), "build::Resolution");
			EXPECT_EQ(carried.value<Resolution>(), c.list[row]);
		}
		EXPECT_TRUE(model.checked_resolutions().isEmpty());
	}
}

TEST(ResolutionsModel, DataAnswersOnlyItsRolesAndRows)
{
	ResolutionsModel model;
	model.set_resolutions(three);
	QStandardItemModel other(10, 1);
	const QModelIndex row0 = model.index(0);
	EXPECT_FALSE(row0.data(Qt::ToolTipRole).isValid());
	EXPECT_FALSE(row0.data(Qt::UserRole).isValid());
	EXPECT_FALSE(row0.data(Qt::UserRole + 2).isValid());
	for (const QModelIndex &foreign : {QModelIndex(), other.index(7, 0)})
	{
		EXPECT_FALSE(model.data(foreign, Qt::DisplayRole).isValid());
		EXPECT_FALSE(model.data(foreign, Qt::CheckStateRole).isValid());
		EXPECT_EQ(model.flags(foreign), Qt::NoItemFlags);
	}
	const Qt::ItemFlags flags = model.flags(row0);
	EXPECT_TRUE(flags & Qt::ItemIsUserCheckable);
	EXPECT_TRUE(flags & Qt::ItemIsEnabled);
	EXPECT_TRUE(flags & Qt::ItemIsSelectable);
	EXPECT_FALSE(flags & Qt::ItemIsEditable);
}

TEST(ResolutionsModel, SetDataTakesOnlyARealCheckStateChange)
{
	enum Target
	{
		Row1,
		NoIndex,
		ForeignRow,
	};
	const struct
	{
		const char *name;
		Target target;
		int role;
		QVariant value;
		bool checkedBefore;
		bool result;
		bool emitted;
		bool checkedAfter;
	} cases[] = {
		{"check", Row1, Qt::CheckStateRole, int(Qt::Checked), false, true, true, true},
		{"uncheck", Row1, Qt::CheckStateRole, int(Qt::Unchecked), true, true, true, false},
		{"partial unchecks", Row1, Qt::CheckStateRole, int(Qt::PartiallyChecked), true, true, true, false},
		{"partial on unchecked", Row1, Qt::CheckStateRole, int(Qt::PartiallyChecked), false, true, false, false},
		{"checked again", Row1, Qt::CheckStateRole, int(Qt::Checked), true, true, false, true},
		{"unchecked again", Row1, Qt::CheckStateRole, int(Qt::Unchecked), false, true, false, false},
		{"other number unchecks", Row1, Qt::CheckStateRole, 7, true, true, true, false},
		{"text of a number", Row1, Qt::CheckStateRole, QStringLiteral("2"), false, true, true, true},
		{"text", Row1, Qt::CheckStateRole, QStringLiteral("yes"), false, false, false, false},
		{"no value", Row1, Qt::CheckStateRole, QVariant(), true, false, false, true},
		{"display", Row1, Qt::DisplayRole, QStringLiteral("640x480 [4:3]"), false, false, false, false},
		{"edit", Row1, Qt::EditRole, int(Qt::Checked), false, false, false, false},
		{"resolution role", Row1, Qt::UserRole + 1, QVariant::fromValue(make(640, 480, 4, 3)), false, false, false, false},
		{"no index", NoIndex, Qt::CheckStateRole, int(Qt::Checked), false, false, false, false},
		{"row of another model", ForeignRow, Qt::CheckStateRole, int(Qt::Checked), false, false, false, false},
	};
	for (const auto &c : cases)
	{
		ResolutionsModel model;
		model.set_resolutions(three);
		model.setData(model.index(1), c.checkedBefore ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
		QStandardItemModel other(10, 1);
		const QModelIndex index = c.target == Row1 ? model.index(1) : c.target == NoIndex ? QModelIndex() : other.index(7, 0);
		QSignalSpy changed(&model, &ResolutionsModel::dataChanged);

		EXPECT_EQ(model.setData(index, c.value, c.role), c.result) << c.name;
		ASSERT_EQ(changed.count(), c.emitted ? 1 : 0) << c.name;
		if (c.emitted)
		{
			EXPECT_EQ(changed[0][0].toModelIndex(), model.index(1)) << c.name;
			EXPECT_EQ(changed[0][1].toModelIndex(), model.index(1)) << c.name;
		}
		EXPECT_EQ(model.isChecked(1), c.checkedAfter) << c.name;
		EXPECT_EQ(model.index(1).data().toString(), "1280x1024 [5:4]") << c.name;
		EXPECT_FALSE(model.isChecked(0)) << c.name;
		EXPECT_FALSE(model.isChecked(2)) << c.name;
	}
}

TEST(ResolutionsModel, CheckedResolutionsFollowRowOrderWithAppendedRows)
{
	ResolutionsModel model;
	model.set_resolutions(three);
	const Resolution extra = make(1000, 700, 10, 7);
	QSignalSpy inserted(&model, &ResolutionsModel::rowsInserted);
	model.append_resolution(extra, true);
	ASSERT_EQ(inserted.count(), 1);
	EXPECT_EQ(inserted[0][1].toInt(), 3);
	EXPECT_EQ(model.index(3).data().toString(), "1000x700 [10:7]");
	EXPECT_EQ(model.index(3).data(Qt::CheckStateRole).toInt(), Qt::Checked);

	model.setData(model.index(2), Qt::Checked, Qt::CheckStateRole);
	model.setData(model.index(0), Qt::Checked, Qt::CheckStateRole);
	EXPECT_EQ(model.checked_resolutions(), (QVector<Resolution>{three[0], three[2], extra}));
	EXPECT_EQ(model.resolution(3), extra);
	// Rows that do not exist read as nothing rather than crashing.
	EXPECT_EQ(model.resolution(9), Resolution());
	EXPECT_FALSE(model.isChecked(-1));
}

} // namespace

#include "addon/FileHierarchy.h"

#include <packages/addon/Items.h>

#include <zedaraveri/core/TreeModel.h>

#include <QStringList>

#include <gtest/gtest.h>

namespace
{

using pkg::addon::Meta;

Meta::Entry shownEntry(const char *path)
{
	Meta::Entry entry;
	entry.path = path;
	entry.flags = pkg::addon::Loaded | pkg::addon::Present;
	return entry;
}

// The hierarchy as "path" lines, one blank of indentation per level.
void dump(const core::TreeModel &model, const QModelIndex &parent, int depth, QStringList &lines)
{
	for (int row = 0; row < model.rowCount(parent); ++row)
	{
		const QModelIndex index = model.index(row, 0, parent);
		lines << QString(depth, QLatin1Char(' ')) + index.data(pkg::addon::PathRole).toString();
		dump(model, index, depth + 1, lines);
	}
}

struct BackslashCase
{
	const char *path;
	QStringList tree;
};

// A backslash is an ordinary character of a file name here, yet the path helpers cut at it too; such a
// name once sent the folder walk round the same key until the stack ran out.
TEST(AddonFileHierarchy, ANameWithABackslashIsShownUnderItsFolders)
{
	const BackslashCase cases[] = {
		{"data/x\\y.mesh", {"data/", " data/x\\", "  data/x\\y.mesh"}},
		{"dir/name\\", {"dir/", " dir/name\\"}},
		{"\\top.txt", {"\\", " \\top.txt"}},
	};
	for (const BackslashCase &testCase : cases)
	{
		SCOPED_TRACE(testCase.path);
		Meta meta;
		meta.entries.append(shownEntry(testCase.path));
		core::TreeModel model;
		pkg::addon::build_file_hierarchy(model, meta, nullptr);
		QStringList lines;
		dump(model, QModelIndex(), 0, lines);
		EXPECT_EQ(lines, testCase.tree);
	}
}

} // namespace

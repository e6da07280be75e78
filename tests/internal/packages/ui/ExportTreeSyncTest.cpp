#include "ExportWindowFixture.h"

#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/core/TreeModel.h>

#include <QColor>
#include <QFile>

#include <algorithm>

using Lines = std::vector<std::string>;

namespace
{

class ExportTreeSyncTest : public ExportWindowFixture
{
};

TEST_F(ExportTreeSyncTest, RowsGoUnderTheirFoldersInCaseInsensitiveOrderAndLaterOnesAtTheEnd)
{
	for (const char *file : {"readme.txt", "docs/a.txt", "docs/B.txt", "docs/deep/er/c.txt", "Zeta/z.txt",
			 "alpha/x.txt", "docs/0.txt"})
		writeFile(file);
	select({"data/textures/grass.png"},
		{"Zeta/z.txt", "docs/deep/er/c.txt", "readme.txt", "docs/B.txt", "alpha/x.txt", "docs/a.txt"});
	EXPECT_EQ(dump(), (Lines{
		"readme.txt",
		"alpha/",
		"  x.txt",
		"data/",
		"  textures/",
		"    grass.png",
		"    rock.png dep",
		"docs/",
		"  a.txt",
		"  B.txt",
		"  deep/",
		"    er/",
		"      c.txt",
		"Zeta/",
		"  z.txt",
	}));
	// Folder rows are keyed and named by the paths as written.
	EXPECT_EQ(rowOf("Zeta").data(pkg::PathRole).toString(), projectPath("Zeta"));
	EXPECT_EQ(rowOf("data/textures").data(pkg::PathRole).toString(), projectPath("data/textures"));

	// A row that comes later goes to the end of its folder, whatever its name.
	select({}, {"docs/0.txt"});
	const Lines after = dump();
	const auto docs = std::find(after.begin(), after.end(), "docs/");
	ASSERT_NE(docs, after.end());
	EXPECT_EQ(Lines(docs, docs + 7), (Lines{"docs/", "  a.txt", "  B.txt", "  deep/", "    er/", "      c.txt", "  0.txt"}));
}

TEST_F(ExportTreeSyncTest, RemovedRowsTakeTheirEmptiedFoldersInTheSamePass)
{
	writeFile("readme.txt");
	writeFile("docs/deep/er/c.txt");
	records[2].direct_uses.append(guid("textures/rock.png"));
	graph->set_source(&records);
	select({"data/sky/sky.png"}, {"docs/deep/er/c.txt", "readme.txt"});
	EXPECT_EQ(dump(), (Lines{
		"readme.txt",
		"data/",
		"  sky/",
		"    sky.png",
		"  textures/ dep",
		"    rock.png dep",
		"docs/",
		"  deep/",
		"    er/",
		"      c.txt",
	}));

	// The file goes from the disk, the dependency from a new analysis.
	ASSERT_TRUE(QFile::remove(projectPath("docs/deep/er/c.txt")));
	records[2].direct_uses.clear();
	graph->set_source(&records);
	EXPECT_EQ(dump(), (Lines{"readme.txt", "data/", "  sky/", "    sky.png"}));

	// The window's own record of its rows went with them.
	const pkg::preset::Data state = window->gather_preset();
	std::vector<std::string> dirs;
	for (const auto &dir : state.dirs)
		dirs.push_back(dir.path.get());
	EXPECT_EQ(dirs, (Lines{projectPath("data").toStdString(), projectPath("data/sky").toStdString()}));
	EXPECT_EQ(state.assets.size(), 1);
	EXPECT_EQ(state.files.size(), 1);
}

TEST_F(ExportTreeSyncTest, ADependencyChosenLaterKeepsItsRowAndCheckAndTurnsPlain)
{
	select({"data/textures/grass.png"});
	const QModelIndex rock = rowOf("data/textures/rock.png");
	ASSERT_TRUE(rock.isValid());
	EXPECT_EQ(rock.data(Qt::ForegroundRole).value<QColor>(), pkg::dependency_color());
	userCheck("data/textures/rock.png", false);
	const core::TreeItem *rockItem = window->model()->itemFromIndex(rock);

	select({"data/textures/rock.png"});
	EXPECT_EQ(window->model()->itemFromIndex(rowOf("data/textures/rock.png")), rockItem);
	EXPECT_FALSE(rowOf("data/textures/rock.png").data(Qt::ForegroundRole).isValid());
	EXPECT_EQ(dump(), (Lines{"data/", "  textures/", "    grass.png", "    rock.png off"}));
}

TEST_F(ExportTreeSyncTest, TheTreeIsExpandedOnlyByTheFirstSynchronisationWithRows)
{
	writeFile("docs/a.txt");
	writeFile("docs/deep/b.txt");
	// The window was built over an empty graph: that first pass did not count.
	select({}, {"docs/a.txt"});
	EXPECT_TRUE(window->view()->isExpanded(shownRowOf("docs")));

	window->view()->collapse(shownRowOf("docs"));
	select({}, {"docs/deep/b.txt"});
	EXPECT_FALSE(window->view()->isExpanded(shownRowOf("docs")));
	EXPECT_FALSE(window->view()->isExpanded(shownRowOf("docs/deep")));
}

TEST_F(ExportTreeSyncTest, NewRowsLeaveTheRowsTheUserSwitchedOffAlone)
{
	for (const char *file : {"docs/a.txt", "docs/b.txt", "docs/c.txt"})
		writeFile(file);
	select({}, {"docs/a.txt", "docs/b.txt"});
	userCheck("docs/a.txt", false);
	userCheck("docs/b.txt", false);
	ASSERT_EQ(dump(), (Lines{"docs/ off", "  a.txt off", "  b.txt off"}));

	select({}, {"docs/c.txt"});
	EXPECT_EQ(dump(), (Lines{"docs/", "  a.txt off", "  b.txt off", "  c.txt"}));
}

TEST(ExportRecordOrder, FolderPartFirstThenTheWholePathBothIgnoringCase)
{
	const auto record = [](const char *relative) {
		pkg::ExportRecord r;
		r.relative_path = QString::fromUtf8(relative);
		return r;
	};
	const struct
	{
		const char *a;
		const char *b;
		bool less;
	} cases[] = {
		{"readme.txt", "a/b.txt", true},       // no folder part comes first
		{"B/x.txt", "a/y.txt", false},         // folder parts without case
		{"a/B.txt", "a/c.txt", true},          // names without case
		{"a/b/z.txt", "a/c.txt", false},       // "a/b" after "a"
		{"data/x.txt", "data/X.txt", false},   // equal but for case: neither first
		{"data/X.txt", "data/x.txt", false},
	};
	for (const auto &c : cases)
		EXPECT_EQ(pkg::export_record_less(record(c.a), record(c.b)), c.less) << c.a << " < " << c.b;
}

} // namespace

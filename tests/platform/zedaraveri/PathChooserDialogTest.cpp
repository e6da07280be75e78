#include "TempFolder.h"

#include <zedaraveri/PathChooserDialog.h>
#include <zedaraveri/as/Filter.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{

// Hides the "skip" folder and offers "locked" without letting it be taken.
class ProjectFilter : public as::Filter
{
public:
	bool isFiltered(const QString &path) const override { return !path.contains("/skip/"); }
	bool isAcceptable(const QString &path) const override { return !path.endsWith("/locked/"); }
};

class PathChooserDialogTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		for (const char *file : {"data/textures/a.png", "data/textures/a.png.meta", "data/skip/b.txt",
				 "data/locked/c.txt", "data/locked/c.txt.meta", "data/folder.meta/d.txt", "bin/editor"})
			folder.write(file, "x");
		root = folder.path() + "/data/";
	}

	TempFolder folder;
	QString root;
};

TEST_F(PathChooserDialogTest, OffersWhatTheFilterPassesInsideTheRootOnly)
{
	PathChooserDialog dialog(PathChooserDialog::MODE_PATHS, root, std::make_shared<ProjectFilter>(), "Choose");
	EXPECT_EQ(dialog.rootPath(), root);
	EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Choose"));
	const std::pair<QString, bool> cases[] = {
		{root, true},
		{root + "textures", true},
		{root + "textures/a.png", true},
		{root + "textures/a.png.meta", false},
		{root + "locked", true},
		{root + "folder.meta", true},
		{root + "folder.meta/d.txt", true},
		{root + "skip", false},
		{root + "skip/b.txt", false},
		{folder.path() + "/bin", false},
	};
	for (const auto &c : cases)
		EXPECT_EQ(dialog.isOffered(c.first), c.second) << c.first.toStdString();
}

TEST_F(PathChooserDialogTest, AFolderChooserOffersNoFilesAndTakesOnlyAcceptablePaths)
{
	PathChooserDialog dialog(PathChooserDialog::MODE_DIRECTORY, root, std::make_shared<ProjectFilter>(), "Choose");
	auto *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
	EXPECT_FALSE(dialog.isOffered(root + "textures/a.png"));
	EXPECT_TRUE(dialog.selectedPaths().isEmpty());
	EXPECT_FALSE(ok->isEnabled());

	dialog.select(root + "textures");
	EXPECT_EQ(dialog.selectedPaths(), QStringList{root + "textures/"});
	EXPECT_TRUE(ok->isEnabled());
	dialog.select(root + "locked");
	EXPECT_TRUE(dialog.selectedPaths().isEmpty()) << "offered but not acceptable";
	EXPECT_FALSE(ok->isEnabled());
	dialog.select(root);
	EXPECT_EQ(dialog.selectedPaths(), QStringList{root}) << "the whole project";
}

TEST_F(PathChooserDialogTest, NoFilterOffersAndTakesEverythingInside)
{
	PathChooserDialog dialog(PathChooserDialog::MODE_PATHS, root, nullptr, "Choose");
	EXPECT_TRUE(dialog.isOffered(root + "skip/b.txt"));
	EXPECT_FALSE(dialog.isOffered(root + "locked/c.txt.meta")) << "sidecars are never offered";
	dialog.select(root + "skip/b.txt");
	EXPECT_EQ(dialog.selectedPaths(), QStringList{root + "skip/b.txt"});
}

} // namespace

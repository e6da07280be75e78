#include "ImportWindowFixture.h"

#include "ArchiveBuilder.h"
#include "PackageTreeTesting.h"
#include "QtMessages.h"

#include <zedaraveri/ClickableLabel.h>
#include <zedaraveri/as_ui/Model.h>
#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/core/TreeModel.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/undo/Undo.h>

#include <Orvanta/String.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

using Lines = std::vector<std::string>;

namespace
{

const Orvanta::OGUID A(1, 1, 1, 1, 1);
const Orvanta::OGUID B(2, 2, 2, 2, 2);
const Orvanta::OGUID C(3, 3, 3, 3, 3);
const Orvanta::OGUID D(4, 4, 4, 4, 4);
const Orvanta::OGUID E(5, 5, 5, 5, 5);

QString memory(qint64 bytes)
{
	return QString::fromUtf8(Orvanta::String::memory(static_cast<uint64_t>(bytes)).get());
}

class ImportPackageWindowTest : public ImportWindowFixture
{
protected:
	void pickFromContextMenu(const QString &entry) { ::pickFromContextMenu(window->view(), entry); }
};

TEST_F(ImportPackageWindowTest, AFreshPackageHasEveryImportableRowCheckedAndImportsWhenItFits)
{
	writeProjectFile("docs/old.txt");
	// The importable rows weigh 3 + 4 + 5 + 2 bytes; the red row weighs nothing.
	const std::vector<Asset> assetsIn{{"/data/textures/b.png", B, {}, "bbbb"}, {"/data/textures/a.png", A, {}, "aaa"}};
	const std::vector<File> filesIn{{"docs/new.txt", "nnnnn"}, {"docs/old.txt", "xxxxxxxx"}, {"readme.md", "rr"}};
	const qint64 total = 14;

	struct Case
	{
		const char *name;
		qint64 available;
		bool enabled;
	};
	const Case cases[] = {
		{"plenty of room", 1LL << 40, true},
		{"exactly the choice", total, true},
		{"one byte short", total - 1, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		available = c.available;
		open(assetsIn, filesIn);
		EXPECT_EQ(dump(), (Lines{
							  "data/",
							  "  textures/",
							  "    a.png",
							  "    b.png",
							  "readme.md",
							  "docs/",
							  "  new.txt",
							  "  old.txt red nobox",
						  }));
		EXPECT_FALSE(window->force_box()->isChecked());
		EXPECT_EQ(window->import_button()->isEnabled(), c.enabled);
		EXPECT_EQ(window->size_label()->text(), "Selected assets size: " + memory(total));
		EXPECT_EQ(window->space_label()->isVisibleTo(window.get()), !c.enabled);
		if (!c.enabled)
			EXPECT_EQ(window->space_label()->text(), "Not enough disk space. Available space: " + memory(c.available) + ".");
		EXPECT_EQ(storageAsked.last(), projectPath());
	}
	EXPECT_EQ(window->windowTitle(), "Import Package (test)");
	EXPECT_EQ(window->objectName(), "ImportPackage");
	EXPECT_EQ(window->import_button()->text(), "Import Package");
	EXPECT_EQ(rowOf("docs/old.txt").data().toString(), "old.txt [File already exists]");
	EXPECT_EQ(rowOf("/data/textures/a.png").data().toString(), "a.png [3 B]");
}

TEST_F(ImportPackageWindowTest, NothingButRedRowsLeavesTheImportOff)
{
	writeProjectFile("docs/old.txt");
	writeProjectFile("top.txt");
	open({}, {{"docs/old.txt"}, {"top.txt"}});

	// Red rows keep their check flag, yet they are no choice.
	EXPECT_EQ(dump(), (Lines{"top.txt red nobox", "docs/ off nobox", "  old.txt red nobox"}));
	EXPECT_FALSE(window->import_button()->isEnabled());
	EXPECT_EQ(window->size_label()->text(), "Selected assets size: 0 B");
}

TEST_F(ImportPackageWindowTest, UncheckingEveryRowTurnsTheImportOffAndAnEmptyRowStillCounts)
{
	open({{"/data/empty.mat", A, {}, ""}}, {{"empty.txt", ""}});
	// A row of 0 bytes is a real row: it has a box and goes to the import.
	EXPECT_EQ(dump(), (Lines{"data/", "  empty.mat", "empty.txt"}));
	EXPECT_TRUE(window->import_button()->isEnabled());

	userCheck("/data/empty.mat", false);
	EXPECT_EQ(dump(), (Lines{"data/ off", "  empty.mat off", "empty.txt"}));
	EXPECT_TRUE(window->import_button()->isEnabled());
	userCheck("empty.txt", false);
	EXPECT_FALSE(window->import_button()->isEnabled());
	userCheck("/data", true);
	EXPECT_EQ(dump(), (Lines{"data/", "  empty.mat", "empty.txt off"}));
	EXPECT_EQ(emitted(), (Lines{"a0"}));
}

TEST_F(ImportPackageWindowTest, ForcedDependenciesAreCheckedGreenedAndLockedWhileAChosenRowNeedsThem)
{
	// a uses b, b uses c (so a needs b and c); e uses b; d stands alone.
	open({
		{"/data/a.mat", A, {B}},
		{"/data/b.mat", B, {C}},
		{"/data/c.png", C},
		{"/data/d.png", D},
		{"/data/e.mat", E, {B}},
	});
	struct Step
	{
		const char *action;
		std::function<void()> act;
		Lines rows;
	};
	const std::vector<Step> steps{
		{"the user unchecks b and c: nothing holds them yet",
			[&] {
				userCheck("/data/b.mat", false);
				userCheck("/data/c.png", false);
			},
			{"data/", "  a.mat", "  b.mat off", "  c.png off", "  d.png", "  e.mat"}},
		{"force on: what a and e need comes in, green and locked", [&] { clickForce(); },
			{"data/ dep nobox", "  a.mat", "  b.mat dep nobox", "  c.png dep nobox", "  d.png", "  e.mat"}},
		{"a unchecked: e still needs b and c", [&] { userCheck("/data/a.mat", false); },
			{"data/ dep nobox", "  a.mat off", "  b.mat dep nobox", "  c.png dep nobox", "  d.png", "  e.mat"}},
		{"e unchecked: nothing needs b and c any more", [&] { userCheck("/data/e.mat", false); },
			{"data/", "  a.mat off", "  b.mat off", "  c.png off", "  d.png", "  e.mat off"}},
		{"the user checks c, then a: only b comes in as a dependency",
			[&] {
				userCheck("/data/c.png", true);
				userCheck("/data/a.mat", true);
			},
			{"data/ dep nobox", "  a.mat", "  b.mat dep nobox", "  c.png", "  d.png", "  e.mat off"}},
		{"the user unchecks c, which a needs: it stays green and locked", [&] { userCheck("/data/c.png", false); },
			{"data/ dep nobox", "  a.mat", "  b.mat dep nobox", "  c.png dep nobox", "  d.png", "  e.mat off"}},
		{"force off (the label): the dependency-only rows go", [&] { clickForceLabel(); },
			{"data/", "  a.mat", "  b.mat off", "  c.png off", "  d.png", "  e.mat off"}},
		{"force on again: they come back", [&] { clickForce(); },
			{"data/ dep nobox", "  a.mat", "  b.mat dep nobox", "  c.png dep nobox", "  d.png", "  e.mat off"}},
		{"a unchecked: both are released", [&] { userCheck("/data/a.mat", false); },
			{"data/", "  a.mat off", "  b.mat off", "  c.png off", "  d.png", "  e.mat off"}},
	};
	for (const Step &step : steps)
	{
		SCOPED_TRACE(step.action);
		step.act();
		EXPECT_EQ(dump(), step.rows);
	}
	EXPECT_TRUE(window->force_box()->isChecked());
	EXPECT_EQ(emitted(), (Lines{"a3"}));
}

TEST_F(ImportPackageWindowTest, AForcedDependencyGoesIntoTheSizeAndTheImport)
{
	open({{"/data/a.mat", A, {B}, "aa"}, {"/data/b.png", B, {}, "bbbb"}});
	userCheck("/data/b.png", false);
	EXPECT_EQ(window->size_label()->text(), "Selected assets size: " + memory(2));
	clickForce();
	EXPECT_EQ(window->size_label()->text(), "Selected assets size: " + memory(6));
	EXPECT_EQ(emitted(), (Lines{"a0", "a1"}));
}

TEST_F(ImportPackageWindowTest, AnAssetNeedsWhatItUsesAndItsParentButNotItself)
{
	// b's parent is a; c uses its own source runtime and d, which is refused (its path is unsafe).
	const Orvanta::OGUID cRuntime(9, 9, 9, 9, 9);
	Asset b{"/data/b.mat", B};
	b.parent = A;
	Asset c{"/data/c.mat", C, {cRuntime, D}};
	c.source_runtime_id = cRuntime;
	open({{"/data/a.mat", A}, b, c, {"/data/../../d.png", D}, {"/data/e.mat", E, {cRuntime}}});
	for (const char *path : {"/data/a.mat", "/data/b.mat", "/data/c.mat", "/data/e.mat"})
		userCheck(path, false);
	clickForce();

	userCheck("/data/b.mat", true);
	EXPECT_TRUE(rowOf("/data/a.mat").data(pkg::DependencyRole).toBool());
	userCheck("/data/b.mat", false);
	userCheck("/data/c.mat", true);
	// Its own runtime is no need; the red row is never brought in.
	EXPECT_EQ(dump(), (Lines{"data/", "  a.mat off", "  b.mat off", "  c.mat", "  e.mat off", "  ../ off nobox", "    ../ off nobox",
							  "      d.png red nobox"}));
	// A GUID of c's runtime brings c in.
	userCheck("/data/c.mat", false);
	userCheck("/data/e.mat", true);
	EXPECT_TRUE(rowOf("/data/c.mat").data(pkg::DependencyRole).toBool());
}

TEST_F(ImportPackageWindowTest, AFolderOfRedRowsHasNoBoxAndMetaFilesAlwaysCount)
{
	writeProjectFile("old/x.txt");
	writeProjectFile("old/y.txt");
	const QByteArray meta = R"({"version": 1, "store_id": "addon", "addon_name": "A", "tabs": []})";
	// The package's own meta file comes along; a second record it tries to plant is left out.
	open({{"/data/a.png", A, {}, "aa"}},
		{{"old/x.txt"}, {"old/y.txt"}, {".opackages_meta/addon", meta}, {"new.txt", "n"},
			{".opackages_meta/sub/planted", meta}});
	EXPECT_EQ(dump(), (Lines{
						  "data/",
						  "  a.png",
						  "new.txt",
						  ".opackages_meta/ nobox",
						  "  addon nobox",
						  "old/ off nobox",
						  "  x.txt red nobox",
						  "  y.txt red nobox",
					  }));

	pickFromContextMenu("Disable All");
	EXPECT_EQ(dump(), (Lines{
						  "data/ off",
						  "  a.png off",
						  "new.txt off",
						  ".opackages_meta/ nobox",
						  "  addon nobox",
						  "old/ off nobox",
						  "  x.txt red nobox",
						  "  y.txt red nobox",
					  }));
	EXPECT_EQ(window->size_label()->text(), "Selected assets size: " + memory(meta.size()));
	EXPECT_EQ(emitted(), (Lines{"f2"}));

	pickFromContextMenu("Enable All");
	EXPECT_EQ(window->size_label()->text(), "Selected assets size: " + memory(meta.size() + 3));
	EXPECT_EQ(rowOf("old").data(pkg::UsedRole).toInt(), Qt::Unchecked);
	EXPECT_EQ(emitted(), (Lines{"a0", "f3", "f2"}));
}

TEST_F(ImportPackageWindowTest, TheImportSendsTheChosenRowsInTreeOrderWithoutRedRows)
{
	writeProjectFile("docs/taken.txt");
	open({{"/data/z/last.png", E}, {"/data/A/first.png", A}, {"/data/../../outside.png", B}, {"/data/m.png", C}},
		{{"docs/taken.txt"}, {"docs/b.txt"}, {"Docs2/a.txt"}, {"empty.txt", ""}});
	// Assets, then plain files; each by folder path, then by the whole path, without regard to case.
	EXPECT_EQ(dump(), (Lines{
						  "data/",
						  "  m.png",
						  "  ../ off nobox",
						  "    ../ off nobox",
						  "      outside.png red nobox",
						  "  A/",
						  "    first.png",
						  "  z/",
						  "    last.png",
						  "empty.txt",
						  "docs/",
						  "  b.txt",
						  "  taken.txt red nobox",
						  "Docs2/",
						  "  a.txt",
					  }));
	EXPECT_EQ(emitted(), (Lines{"a3", "a1", "a0", "f3", "f1", "f2"}));

	userCheck("/data/A", false);
	userCheck("empty.txt", false);
	EXPECT_EQ(emitted(), (Lines{"a3", "a0", "f1", "f2"}));
}

TEST_F(ImportPackageWindowTest, PlainFileNamesThatLeaveTheProjectAreLeftOutAndLogged)
{
	ArchiveBuilder archive(5, 0);
	for (const char *name : {"_/../escape.txt", "_/a\\b.txt", "_/fine.txt"})
		archive.addFile(name, "x");
	archive.addFile("meta", R"({"assets":[],"files":3,"version":"3.4.0.2","package_version":1})");
	QtMessages messages;

	openCrafted(archive.bytes());
	EXPECT_EQ(dump(), (Lines{"fine.txt"}));
	EXPECT_EQ(emitted(), (Lines{"f2"}));
	const QStringList refusals = messages.warnings().filter(QStringLiteral("[Package Import] cannot import"));
	EXPECT_EQ(refusals.size(), 2) << messages.warnings().join("\n").toStdString();
}

TEST_F(ImportPackageWindowTest, TheVersionLabelShowsOnlyWhenTheVersionsDifferBeforeTheLastPart)
{
	struct Case
	{
		const char *version;
		bool shown;
	};
	const Case cases[] = {
		{"3.4.0.2", false},
		{"3.4.0.17", false},
		{"3.4.1.2", true},
		{"2.9", true},
		{"3", true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.version);
		ArchiveBuilder archive(5, 0);
		archive.addFile("meta",
			std::string(R"({"assets":[],"files":0,"package_version":1,"version":")") + c.version + "\"}");
		openCrafted(archive.bytes());
		EXPECT_EQ(window->version_label()->isVisibleTo(window.get()), c.shown);
		if (c.shown)
			EXPECT_EQ(window->version_label()->text(),
				QStringLiteral("<p>Version of assets contained in this package does not match the current Engine "
							   "version.</p><p>Version of assets: \"%1\". Current Engine version: \"3.4.0.2\".</p>")
					.arg(c.version));
	}
	EXPECT_EQ(pkg::ImportPackageWindow::version_mismatch_text("", "3.4.0.2"), "");
}

TEST_F(ImportPackageWindowTest, AnAssetPathLeavingTheDataFolderIsRedAsReadOnly)
{
	open({{"/data/../../x.png", B}, {"/data/new.png", C}});
	EXPECT_EQ(rowOf("/data/../../x.png").data().toString(), "x.png [The specified target mount point is read-only.]");
	EXPECT_EQ(dump(), (Lines{"data/", "  new.png", "  ../ off nobox", "    ../ off nobox", "      x.png red nobox"}));
	EXPECT_EQ(emitted(), (Lines{"a1"}));
}

TEST_F(ImportPackageWindowTest, AnAssetTheProjectHasIsRedAndOneInTheWayOfAFileIsRenamed)
{
	const Orvanta::OGUID known = projectGuid("textures/known.png");
	project.write("textures/taken.png", "in the way");
	open({{"/data/textures/copy.png", known}, {"/data/textures/taken.png", A, {}, "aaaaa"}, {"/data/textures/new.png", C}});

	EXPECT_EQ(rowOf("/data/textures/copy.png").data().toString(), "copy.png [The same asset is found in the project.]");
	EXPECT_EQ(rowOf("/data/textures/taken.png").data().toString(),
		"taken.png [" + memory(5) + ", will be renamed as 'taken_1.png' to resolve name collision.]");
	EXPECT_EQ(rowOf("/data/textures/taken.png").data(Qt::ForegroundRole).value<QColor>(), pkg::warning_color());
	EXPECT_EQ(dump(), (Lines{"data/", "  textures/", "    copy.png red nobox", "    new.png", "    taken.png"}));
	EXPECT_EQ(emitted(), (Lines{"a2", "a1"}));
}

TEST_F(ImportPackageWindowTest, ChoosingARowSelectsTheProjectsAssetInTheEditor)
{
	OrvantaEditor::Undo undo;
	OrvantaEditor::Selection editorSelection;
	project.writePng("textures/second.png", 4, 4, Qt::red);
	assets->rescan();
	assets->waitForScan();
	const Orvanta::OGUID known = projectGuid("textures/known.png");
	const Orvanta::OGUID second = projectGuid("textures/second.png");
	ASSERT_FALSE(second.isEmpty());
	open({{"/data/textures/copy.png", known}, {"/data/textures/second.png", A}, {"/data/other.png", B}});

	const auto selected = [] {
		const auto *selector = OrvantaEditor::Selection::getSelectorRuntimes();
		return selector ? selector->getGUIDs() : Orvanta::Vector<Orvanta::OGUID>();
	};
	// By its GUID, wherever the package puts it.
	window->view()->setCurrentIndex(rowOf("/data/textures/copy.png"));
	EXPECT_EQ(selected(), (Orvanta::Vector<Orvanta::OGUID>{known}));
	// By the path, when the GUID is new to the project.
	window->view()->setCurrentIndex(rowOf("/data/textures/second.png"));
	EXPECT_EQ(selected(), (Orvanta::Vector<Orvanta::OGUID>{second}));
	// Neither, and a folder: the editor's selection stays.
	window->view()->setCurrentIndex(rowOf("/data/other.png"));
	window->view()->setCurrentIndex(rowOf("/data/textures"));
	EXPECT_EQ(selected(), (Orvanta::Vector<Orvanta::OGUID>{second}));
}

TEST_F(ImportPackageWindowTest, RowsShowTheBrowsersFolderIconsAndTypedIconsOfTheirFiles)
{
	AssetBrowserForIcons icons(assets.get());
	Thumbnails &typed = icons.thumbnails;
	as::Presenter &browsers = icons.browser;
	open({{"/data/textures/new/a.png", A}, {"/data/other/b.mat", B}}, {{"docs/readme.txt"}});
	window.reset();
	window = std::make_unique<pkg::ImportPackageWindow>(assets.get(), &typed, package.get(), "icons");
	const auto picture = [](const QVariant &icon) { return icon.value<QIcon>().pixmap(16, 16).toImage(); };
	const QModelIndex textures = browsers.getModel()->indexByPath(projectPath("data/textures"));
	ASSERT_TRUE(textures.isValid());
	const QImage browserFolder = picture(textures.data(Qt::DecorationRole));
	ASSERT_FALSE(browserFolder.isNull());

	struct Case
	{
		const char *row;
		QImage icon;
	};
	const Case cases[] = {
		// A folder the project has shows the browser's icon; one it lacks takes its parent's.
		{"/data/textures", browserFolder},
		{"/data/textures/new", browserFolder},
		{"/data/textures/new/a.png", picture(typed.getTypedIcon("png"))},
		{"/data/other/b.mat", picture(typed.getTypedIcon("mat"))},
		{"docs", picture(QIcon(QStringLiteral(":/images/assets/folder_coral.png")))},
		{"docs/readme.txt", QImage()},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.row);
		EXPECT_EQ(picture(rowOf(c.row).data(Qt::DecorationRole)), c.icon);
	}
	// The rows ask the browser for their icons until they go.
	window.reset();
}

TEST_F(ImportPackageWindowTest, ExpandAndCollapseAllComeFromTheContextMenu)
{
	open({{"/data/textures/a.png", A}}, {{"docs/a.txt"}});
	EXPECT_TRUE(window->view()->isExpanded(rowOf("/data/textures")));
	pickFromContextMenu("Collapse All");
	EXPECT_FALSE(window->view()->isExpanded(rowOf("/data/textures")));
	EXPECT_FALSE(window->view()->isExpanded(rowOf("docs")));
	pickFromContextMenu("Expand All");
	EXPECT_TRUE(window->view()->isExpanded(rowOf("/data/textures")));
	EXPECT_TRUE(window->view()->isExpanded(rowOf("docs")));
}

} // namespace

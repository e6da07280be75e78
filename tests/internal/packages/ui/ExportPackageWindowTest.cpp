#include "ExportWindowFixture.h"

#include "LogLines.h"
#include "PackageTreeTesting.h"

#include <zedaraveri/ClickableLabel.h>
#include <zedaraveri/Dialogs.h>
#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/Thumbnails.h>
#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/as_ui/DirIconStorage.h>
#include <zedaraveri/as_ui/Model.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/core/TreeModel.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/selection/Selection.h>
#include <zedaraveri/selection/SelectorGUIDs.h>
#include <zedaraveri/undo/Undo.h>

#include <Orvanta/String.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using Lines = std::vector<std::string>;

namespace
{

QString sizeText(qint64 bytes)
{
	return QStringLiteral("Selected assets size: ") + QString::fromUtf8(Orvanta::String::memory(bytes).get());
}

// What a dialog of the seam was asked, and the answer it gives.
struct DialogCall
{
	QString caption;
	QString dir;
	QString filter;
	int calls = 0;
};

Dialogs::Functions answering(DialogCall &saved, DialogCall &opened, const QString &answer)
{
	Dialogs::Functions functions;
	functions.saveFile = [&saved, answer](QWidget *, const QString &caption, const QString &dir, const QString &filter) {
		saved = {caption, dir, filter, saved.calls + 1};
		return answer;
	};
	functions.openFile = [&opened, answer](QWidget *, const QString &caption, const QString &dir, const QString &filter) {
		opened = {caption, dir, filter, opened.calls + 1};
		return answer;
	};
	return functions;
}

// One line per row of a preset, in the preset's order.
Lines describe(const pkg::preset::Data &data)
{
	Lines lines{std::string("include_dependencies ") + (data.include_dependencies ? "1" : "0")};
	for (const auto &asset : data.assets)
		lines.push_back(std::string("asset ") + asset.guid.makeString().get() + " " + asset.path.get() +
			(asset.used ? " used" : "") + (asset.is_dependency ? " dep" : ""));
	for (const auto &file : data.files)
		lines.push_back(std::string("file ") + file.path.get() + (file.used ? " used" : ""));
	for (const auto &dir : data.dirs)
		lines.push_back(std::string("dir ") + dir.path.get() + (dir.used ? " used" : "") +
			(dir.expanded ? " expanded" : ""));
	return lines;
}

// The packages the window asked for.
struct CreatedPackage
{
	QString path;
	Orvanta::Vector<Orvanta::OGUID> assets;
	Orvanta::Vector<Orvanta::String> paths;
	uint64_t size = 0;
};

class ExportPackageWindowTest : public ExportWindowFixture
{
protected:
	void SetUp() override
	{
		ExportWindowFixture::SetUp();
		QObject::connect(window.get(), &pkg::ExportPackageWindow::onCreatePackage,
			[this](const QString &path, const Orvanta::Vector<Orvanta::OGUID> &assets,
				const Orvanta::Vector<Orvanta::String> &paths, uint64_t size) {
				created.push_back({path, assets, paths, size});
			});
	}

	QPushButton *button(const QString &text) const
	{
		for (QPushButton *button : window->findChildren<QPushButton *>())
		{
			if (button->text() == text)
				return button;
		}
		ADD_FAILURE() << "no button " << text.toStdString();
		return nullptr;
	}

	std::vector<CreatedPackage> created;

	void pickFromContextMenu(const QString &entry) { ::pickFromContextMenu(window->view(), entry); }
};

TEST_F(ExportPackageWindowTest, ExportNeedsAUsedRowWithBytes)
{
	writeFile("docs/full.txt", "abc");
	writeFile("docs/empty.txt", "");
	select({}, {"docs/full.txt", "docs/empty.txt"});
	const struct
	{
		bool full;
		bool empty;
		bool enabled;
		qint64 size;
	} cases[] = {
		{true, true, true, 3},
		{true, false, true, 3},
		{false, true, false, 0},  // only an empty file
		{false, false, false, 0}, // nothing
	};
	for (const auto &c : cases)
	{
		userCheck("docs/full.txt", c.full);
		userCheck("docs/empty.txt", c.empty);
		EXPECT_EQ(window->export_button()->isEnabled(), c.enabled) << c.full << c.empty;
		EXPECT_EQ(window->size_label()->text(), sizeText(c.size)) << c.full << c.empty;
	}
}

TEST_F(ExportPackageWindowTest, HiddenDependenciesCountForNothingAndKeepTheirChecks)
{
	DialogCall saved, opened;
	Dialogs::Override dialogs(answering(saved, opened, QStringLiteral("/tmp/out.opackage")));
	auto *label = window->findChild<ClickableLabel *>();
	ASSERT_NE(label, nullptr);
	window->show();
	select({"data/textures/grass.png"});
	const qint64 grass = sizeOf("data/textures/grass.png");
	const qint64 rock = sizeOf("data/textures/rock.png");
	ASSERT_EQ(window->size_label()->text(), sizeText(grass + rock));

	const std::function<void()> toggles[] = {
		[&] { window->include_dependencies_box()->click(); },
		[&] { QTest::mouseClick(label, Qt::LeftButton); },
	};
	for (const auto &toggle : toggles)
	{
		toggle();
		EXPECT_FALSE(window->include_dependencies_box()->isChecked());
		EXPECT_EQ(dump(*window->proxy()), (Lines{"data/", "  textures/", "    grass.png"}));
		EXPECT_EQ(window->size_label()->text(), sizeText(grass));
		window->export_button()->click();
		ASSERT_EQ(created.size(), 1u);
		EXPECT_EQ(created.back().assets, (Orvanta::Vector<Orvanta::OGUID>{guid("textures/grass.png")}));
		created.clear();

		toggle();
		EXPECT_TRUE(window->include_dependencies_box()->isChecked());
		EXPECT_EQ(dump(*window->proxy()), (Lines{"data/", "  textures/", "    grass.png", "    rock.png dep"}));
		EXPECT_EQ(window->size_label()->text(), sizeText(grass + rock));
	}

	// A dependency switched off stays off while hidden and when shown again.
	userCheck("data/textures/rock.png", false);
	window->include_dependencies_box()->click();
	window->include_dependencies_box()->click();
	EXPECT_EQ(dump(), (Lines{"data/", "  textures/", "    grass.png", "    rock.png dep off"}));
	EXPECT_EQ(window->size_label()->text(), sizeText(grass));
}

TEST_F(ExportPackageWindowTest, RowsArrivingWhileDependenciesAreHiddenStayHiddenWithTheirFolders)
{
	window->include_dependencies_box()->click();
	records[2].direct_uses.append(guid("textures/rock.png"));
	graph->set_source(&records);
	select({"data/sky/sky.png"});
	EXPECT_EQ(dump(), (Lines{"data/", "  sky/", "    sky.png", "  textures/ dep", "    rock.png dep"}));
	EXPECT_EQ(dump(*window->proxy()), (Lines{"data/", "  sky/", "    sky.png"}));
	EXPECT_EQ(window->size_label()->text(), sizeText(sizeOf("data/sky/sky.png")));
}

TEST_F(ExportPackageWindowTest, AFolderIsUsedWhileAnyOfItsRowsIs)
{
	writeFile("top/sub/x.txt");
	writeFile("top/sub/y.txt");
	select({}, {"top/sub/x.txt", "top/sub/y.txt"});
	const struct
	{
		const char *row;
		bool checked;
		Lines tree;
	} steps[] = {
		{"top/sub/x.txt", false, {"top/", "  sub/", "    x.txt off", "    y.txt"}},
		{"top/sub/y.txt", false, {"top/ off", "  sub/ off", "    x.txt off", "    y.txt off"}},
		{"top", true, {"top/", "  sub/", "    x.txt", "    y.txt"}},
		{"top/sub", false, {"top/ off", "  sub/ off", "    x.txt off", "    y.txt off"}},
		{"top/sub/y.txt", true, {"top/", "  sub/", "    x.txt off", "    y.txt"}},
	};
	for (const auto &step : steps)
	{
		userCheck(step.row, step.checked);
		EXPECT_EQ(dump(), step.tree) << step.row << " " << step.checked;
	}
}

TEST_F(ExportPackageWindowTest, APresetGatheredFromOneWindowSetsAnotherAndWarnsOfRowsItLacks)
{
	writeFile("docs/a.txt");
	writeFile("docs/deep/b.txt");
	select({"data/textures/grass.png"}, {"docs/a.txt", "docs/deep/b.txt"});
	userCheck("docs/a.txt", false);
	userCheck("data/textures/rock.png", false);
	window->view()->collapse(shownRowOf("docs/deep"));
	window->include_dependencies_box()->click();
	const pkg::preset::Data gathered = window->gather_preset();
	const std::string project = projectPath().toStdString();
	const std::string grass = guid("textures/grass.png").makeString().get();
	const std::string rock = guid("textures/rock.png").makeString().get();
	EXPECT_EQ(describe(gathered), (Lines{
		"include_dependencies 0",
		"asset " + grass + " " + project + "data/textures/grass.png used",
		"asset " + rock + " " + project + "data/textures/rock.png dep",
		"file " + project + "docs/a.txt",
		"file " + project + "docs/deep/b.txt used",
		"dir " + project + "data used expanded",
		"dir " + project + "data/textures used expanded",
		"dir " + project + "docs used expanded",
		"dir " + project + "docs/deep used",
	}));

	pkg::preset::Data preset = gathered;
	const Orvanta::OGUID gone(1, 2, 3, 4, 5);
	preset.assets.append({gone, "data/gone.png", true, false});
	preset.assets.append({gone, "data/gone_too.png", true, true});
	preset.files.append({"/nowhere/file.txt", true});
	preset.dirs.append({"/nowhere", true, true});
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	pkg::ExportPackageWindow other(assets.get(), graph.get(), &thumbnails);
	other.apply_preset(preset);
	EXPECT_EQ(describe(other.gather_preset()), describe(gathered));
	const std::string goneText = gone.makeString().get();
	EXPECT_EQ(warnings.lines(), (QStringList{
		QString::fromStdString("Package preset: can't find asset " + goneText + " for path data/gone.png\n"),
		QString::fromStdString("Package preset: can't find asset dependency " + goneText + " for path data/gone_too.png\n"),
		QStringLiteral("Package preset: can't find file /nowhere/file.txt\n"),
		QStringLiteral("Package preset: can't find dir /nowhere\n"),
	}));
}

TEST_F(ExportPackageWindowTest, SavePresetWaitsForRowsAndAResetEmptiesEverything)
{
	EXPECT_FALSE(window->save_preset_button()->isEnabled());
	writeFile("readme.txt");
	select({"data/textures/grass.png"}, {"readme.txt"});
	EXPECT_TRUE(window->save_preset_button()->isEnabled());

	selection->clear();
	EXPECT_EQ(window->model()->rowCount(), 0);
	EXPECT_FALSE(window->save_preset_button()->isEnabled());
	EXPECT_FALSE(window->export_button()->isEnabled());
	EXPECT_EQ(describe(window->gather_preset()), (Lines{"include_dependencies 1"}));

	select({}, {"readme.txt"});
	EXPECT_EQ(dump(), (Lines{"readme.txt"}));
}

TEST_F(ExportPackageWindowTest, ExportHandsOverTheUsedAssetsFilesAndSizeOnceAFileIsChosen)
{
	writeFile("docs/a.txt", "aaaa");
	writeFile("docs/b.txt", "bb");
	select({"data/textures/grass.png"}, {"docs/a.txt", "docs/b.txt"});
	userCheck("docs/a.txt", false);
	DialogCall saved, opened;
	{
		Dialogs::Override cancelled(answering(saved, opened, QString()));
		window->export_button()->click();
		EXPECT_EQ(saved.calls, 1);
		EXPECT_TRUE(created.empty());
	}
	Dialogs::Override chosen(answering(saved, opened, QStringLiteral("/tmp/out.opackage")));
	window->export_button()->click();
	EXPECT_EQ(saved.caption, QStringLiteral("Save Package as"));
	EXPECT_EQ(saved.dir, QDir::homePath());
	EXPECT_EQ(saved.filter, QStringLiteral("Package files (*.opackage)"));
	ASSERT_EQ(created.size(), 1u);
	EXPECT_EQ(created[0].path, QStringLiteral("/tmp/out.opackage"));
	EXPECT_EQ(created[0].assets,
		(Orvanta::Vector<Orvanta::OGUID>{guid("textures/grass.png"), guid("textures/rock.png")}));
	EXPECT_EQ(created[0].paths, (Orvanta::Vector<Orvanta::String>{projectPath("docs/b.txt").toUtf8().constData()}));
	EXPECT_EQ(created[0].size,
		static_cast<uint64_t>(sizeOf("data/textures/grass.png") + sizeOf("data/textures/rock.png") + 2));
}

// A file dialog reads "*.a*.b" as one pattern: each extension stands on its own.
TEST(ExportPackageFilter, EachRegisteredExtensionIsItsOwnPattern)
{
	const struct
	{
		QStringList extensions;
		const char *filter;
	} cases[] = {
		{{"opackage"}, "Package files (*.opackage)"},
		{{"opackage", "opkg"}, "Package files (*.opackage *.opkg)"},
		{{"a", "b", "c"}, "Package files (*.a *.b *.c)"},
	};
	for (const auto &c : cases)
		EXPECT_EQ(pkg::ExportPackageWindow::package_files_filter(c.extensions), QString::fromLatin1(c.filter));
}

TEST_F(ExportPackageWindowTest, PresetFilesAreChosenThroughTheDialogs)
{
	writeFile("readme.txt");
	select({}, {"readme.txt"});
	QSignalSpy loaded(window.get(), &pkg::ExportPackageWindow::onLoadPreset);
	QSignalSpy saving(window.get(), &pkg::ExportPackageWindow::onSavePreset);
	const struct
	{
		const char *button;
		const char *caption;
		const char *filter;
		bool opens;
		QSignalSpy &spy;
	} cases[] = {
		{"Load Preset", "Load Package Preset", "*.opackagepreset", true, loaded},
		{"Save Preset", "Save Package Preset as", "Package Preset files (*.opackagepreset)", false, saving},
	};
	for (const auto &c : cases)
	{
		for (const QString answer : {QString(), QStringLiteral("/tmp/p.opackagepreset")})
		{
			DialogCall saved, opened;
			Dialogs::Override dialogs(answering(saved, opened, answer));
			button(c.button)->click();
			const DialogCall &asked = c.opens ? opened : saved;
			EXPECT_EQ(asked.calls, 1) << c.button;
			EXPECT_EQ(asked.caption, QString::fromUtf8(c.caption));
			EXPECT_EQ(asked.dir, QDir::homePath());
			EXPECT_EQ(asked.filter, QString::fromUtf8(c.filter));
			EXPECT_EQ(c.spy.count(), answer.isEmpty() ? 0 : 1) << c.button;
		}
		EXPECT_EQ(c.spy.takeFirst().at(0).toString(), QStringLiteral("/tmp/p.opackagepreset"));
	}
}

TEST_F(ExportPackageWindowTest, ContextMenuSwitchesEveryShownRow)
{
	writeFile("docs/a.txt");
	select({"data/textures/grass.png"}, {"docs/a.txt"});
	window->view()->collapseAll();

	pickFromContextMenu(QStringLiteral("Disable All"));
	EXPECT_EQ(dump(), (Lines{"data/ off", "  textures/ off", "    grass.png off", "    rock.png dep off", "docs/ off",
						  "  a.txt off"}));
	EXPECT_FALSE(window->export_button()->isEnabled());
	EXPECT_TRUE(window->view()->isExpanded(shownRowOf("data/textures")));

	pickFromContextMenu(QStringLiteral("Enable All"));
	EXPECT_EQ(dump(), (Lines{"data/", "  textures/", "    grass.png", "    rock.png dep", "docs/", "  a.txt"}));
	pickFromContextMenu(QStringLiteral("Collapse All"));
	EXPECT_FALSE(window->view()->isExpanded(shownRowOf("data")));
	pickFromContextMenu(QStringLiteral("Expand All"));
	EXPECT_TRUE(window->view()->isExpanded(shownRowOf("data/textures")));
}

TEST_F(ExportPackageWindowTest, AThumbnailReachesOnlyTheRowStillWaitingForIt)
{
	select({"data/textures/grass.png"});
	const auto iconOf = [&](const char *row) {
		return window->model()->data(rowOf(row), Qt::DecorationRole).value<QIcon>();
	};
	QPixmap green(4, 4), red(4, 4);
	green.fill(Qt::green);
	red.fill(Qt::red);
	const QIcon first(green), second(red);

	iconOf("data/textures/grass.png"); // asks for the picture
	emit thumbnails.updateThumbnail(guid("textures/grass.png"), first);
	EXPECT_EQ(iconOf("data/textures/grass.png").cacheKey(), first.cacheKey());
	emit thumbnails.updateThumbnail(guid("textures/grass.png"), second);
	EXPECT_EQ(iconOf("data/textures/grass.png").cacheKey(), first.cacheKey());

	iconOf("data/textures/rock.png");
	emit thumbnails.updateFailed(guid("textures/rock.png"));
	emit thumbnails.updateThumbnail(guid("textures/rock.png"), second);
	EXPECT_NE(iconOf("data/textures/rock.png").cacheKey(), second.cacheKey());
}

TEST_F(ExportPackageWindowTest, FoldersAndFilesShowTheAssetBrowsersIconsWhereItHasThem)
{
	AssetBrowserForIcons icons(assets.get());
	as::Presenter &browsers = icons.browser;
	writeFile("docs/readme.txt");
	select({"data/textures/grass.png"}, {"docs/readme.txt"});
	const auto picture = [](const QVariant &icon) { return icon.value<QIcon>().pixmap(16, 16).toImage(); };

	const QModelIndex textures = browsers.getModel()->indexByPath(projectPath("data/textures"));
	ASSERT_TRUE(textures.isValid());
	ASSERT_FALSE(picture(textures.data(Qt::DecorationRole)).isNull());
	EXPECT_EQ(picture(rowOf("data/textures").data(Qt::DecorationRole)), picture(textures.data(Qt::DecorationRole)));
	// Outside the data folder the browser knows nothing: a folder gets the folder picture, a file none.
	EXPECT_EQ(picture(rowOf("docs").data(Qt::DecorationRole)),
		picture(QIcon(QStringLiteral(":/images/assets/folder_coral.png"))));
	EXPECT_TRUE(rowOf("docs/readme.txt").data(Qt::DecorationRole).value<QIcon>().isNull());
}

TEST_F(ExportPackageWindowTest, ChoosingAnAssetRowSelectsItInTheEditor)
{
	OrvantaEditor::Undo undo;
	OrvantaEditor::Selection editorSelection;
	writeFile("readme.txt");
	select({"data/textures/grass.png"}, {"readme.txt"});

	window->view()->setCurrentIndex(shownRowOf("data/textures/grass.png"));
	ASSERT_NE(OrvantaEditor::Selection::getSelectorRuntimes(), nullptr);
	EXPECT_EQ(OrvantaEditor::Selection::getSelectorRuntimes()->getGUIDs(),
		(Orvanta::Vector<Orvanta::OGUID>{guid("textures/grass.png")}));

	// Rows without a GUID select nothing.
	window->view()->setCurrentIndex(shownRowOf("readme.txt"));
	window->view()->setCurrentIndex(shownRowOf("data/textures"));
	EXPECT_EQ(OrvantaEditor::Selection::getSelectorRuntimes()->getGUIDs(),
		(Orvanta::Vector<Orvanta::OGUID>{guid("textures/grass.png")}));
}

TEST_F(ExportPackageWindowTest, ClosingTheWindowEndsTheExport)
{
	QSignalSpy closed(window.get(), &pkg::ExportPackageWindow::onClose);
	window->show();
	window->close();
	EXPECT_EQ(closed.count(), 1);
}

} // namespace

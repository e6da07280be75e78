#include "PresenterFixture.h"
#include "UserSelects.h"

#include <packages/Preset.h>
#include <packages/ui/ExportPackageWindow.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_deps/DependencyTreeModel.h>
#include <zedaraveri/as_deps/DependencyWindow.h>
#include <zedaraveri/as_deps/NodesUsingThisOneWindow.h>
#include <zedaraveri/as_deps/UsedWindow.h>
#include <zedaraveri/as_deps/UsingThisOneWindow.h>
#include <zedaraveri/as_ui/AssetListWindow.h>
#include <zedaraveri/as_ui/Browser.h>
#include <zedaraveri/as_ui/Presenter.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/mat/Presenter.h>
#include <zedaraveri/prop/Presenter.h>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace
{

using Guids = Orvanta::Vector<Orvanta::OGUID>;
using FillMenu = std::function<void(QMenu *menu, const QStringList &files)>;

const QString kSaveQuestion =
	"The current world contains unsaved changes.\nDo you want to save them before exporting the project?";

QAction *entry(const QMenu &menu, const QString &text)
{
	for (QAction *action : menu.actions())
	{
		if (action->text() == text)
			return action;
	}
	return nullptr;
}

// The editor started on a copy of the sample project, every message box and asset chooser answered
// here: questions with the answer set by the test, "Replace Asset Links" with Cancel, the chooser
// with browse_choice.
class AssetMenusTest : public PresenterFixture
{
public:
	void SetUp() override
	{
		PresenterFixture::SetUp();
		copy_data(QStringLiteral(SAMPLE_DATA_DIR));
		ASSERT_TRUE(start());
		Dialogs::Functions answers;
		answers.message = [this](const Dialogs::Message &message) {
			messages.push_back(message);
			if (message.title == "Save World")
				export_shown_when_asked = export_window() != nullptr;
			return message.buttonTexts.isEmpty() ? int(save_answer) : message.escapeIndex;
		};
		answers.browseAsset = [this](const Dialogs::AssetCallback &callback, std::shared_ptr<as::Filter>,
								  const QString &title, const Orvanta::OGUID &, bool) {
			browse_titles << title;
			callback(browse_choice, browse_choice);
		};
		dialogs = std::make_unique<Dialogs::Override>(answers);
	}

	static as::AssetManager *assets() { return depr::g.assetManager; }
	static Guids guids_of(const QStringList &files)
	{
		Guids result;
		for (const QString &file : files)
			result.append(assets()->asset(assets()->rootPath() + file).guid());
		return result;
	}
	// Sorted paths in the data folder; "?" for a GUID of no asset.
	static QStringList names(const Guids &guids)
	{
		QStringList result;
		for (int i = 0; i < guids.size(); ++i)
		{
			const QString path = assets()->filePath(guids[i]);
			result << (path.isEmpty() ? QStringLiteral("?") : path.mid(assets()->rootPath().size()));
		}
		result.sort();
		return result;
	}

	// The menus as the user opens them: the files (of one folder) selected, then the context menu.
	FillMenu browser_menu()
	{
		return [this](QMenu *menu, const QStringList &files) {
			as::Browser *browser = presenter->asset_presenter()->lastBrowser();
			ASSERT_NE(browser, nullptr);
			ASSERT_TRUE(browser->setCurrentFolder(assets()->rootPath() + QFileInfo(files[0]).path()));
			QStringList shown;
			for (const QString &file : files)
				shown << QFileInfo(file).fileName();
			userSelects(browser->assetsView(), shown);
			browser->fillContextMenu(menu, browser->currentFolder());
		};
	}
	static FillMenu list_menu(as::AssetListPresenter *lists)
	{
		return [lists](QMenu *menu, const QStringList &files) {
			auto *list = qobject_cast<as::AssetListWindow *>(lists->window());
			ASSERT_NE(list, nullptr);
			QStringList shown;
			for (const QString &file : files)
				shown << QFileInfo(file).completeBaseName();
			userSelects(list->list(), shown);
			list->fillContextMenu(menu);
		};
	}

	// Fills a menu for the files and triggers its entry; false when the menu has no such entry.
	static bool trigger(const FillMenu &fill, const QStringList &files, const QString &text)
	{
		QMenu menu;
		fill(&menu, files);
		QAction *action = entry(menu, text);
		if (!action)
			return false;
		action->trigger();
		return true;
	}

	template<typename W>
	QList<W *> windows() const
	{
		return window->findChildren<W *>();
	}
	template<typename W>
	W *wait_for_window()
	{
		if (!QTest::qWaitFor([this] { return windows<W>().size() == 1; }, 20000))
			return nullptr;
		return windows<W>().first();
	}
	static Guids asked(const as_deps::DependencyWindow &w)
	{
		Guids result;
		for (int row = 0; row < w.model()->rowCount(); ++row)
			result.append(w.model()->assetAt(w.model()->index(row, as_deps::DependencyTreeModel::NAME_COLUMN)));
		return result;
	}
	// The export window, once: the package presenter builds it before the request returns.
	pkg::ExportPackageWindow *export_window() const
	{
		const auto found = windows<pkg::ExportPackageWindow>();
		return found.size() == 1 ? found.first() : nullptr;
	}
	// The assets the export was asked for: its rows that are not dependencies.
	static Guids chosen_for_export(const pkg::ExportPackageWindow &w)
	{
		Guids result;
		const pkg::preset::Data rows = w.gather_preset();
		for (int i = 0; i < rows.assets.size(); ++i)
		{
			if (!rows.assets[i].is_dependency)
				result.append(rows.assets[i].guid);
		}
		return result;
	}
	void close_windows()
	{
		for (auto *opened : windows<as_deps::DependencyWindow>())
			opened->close();
		for (auto *opened : windows<pkg::ExportPackageWindow>())
			opened->close();
		QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	}
	int save_questions() const
	{
		int count = 0;
		for (const Dialogs::Message &message : messages)
			count += message.title == "Save World";
		return count;
	}

	std::vector<Dialogs::Message> messages;
	// Whether the export window was already open when the save question came.
	bool export_shown_when_asked = false;
	QMessageBox::StandardButton save_answer = QMessageBox::Cancel;
	QStringList browse_titles;
	Orvanta::OGUID browse_choice;
	std::unique_ptr<Dialogs::Override> dialogs;
};

TEST_F(AssetMenusTest, EveryEntryReachesThePresenterWithTheSelectedAssets)
{
	struct Case
	{
		const char *sender;
		FillMenu fill;
		QStringList files;
	};
	const Case cases[] = {
		{"asset browser", browser_menu(), {"materials/stone.mat"}},
		{"materials", list_menu(presenter->material_presenter()), {"materials/grass.mat", "materials/stone.mat"}},
		{"properties", list_menu(presenter->property_presenter()), {"properties/vegetation.prop"}},
	};
	using Wait = std::function<as_deps::DependencyWindow *(AssetMenusTest &)>;
	const std::pair<QString, Wait> questions[] = {
		{"Assets Using This One", [](AssetMenusTest &t) { return t.wait_for_window<as_deps::UsingThisOneWindow>(); }},
		{"World Nodes Using This One",
			[](AssetMenusTest &t) { return t.wait_for_window<as_deps::NodesUsingThisOneWindow>(); }},
		{"Assets Used", [](AssetMenusTest &t) { return t.wait_for_window<as_deps::UsedWindow>(); }},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.sender);
		const Guids selected = guids_of(c.files);
		ASSERT_EQ(names(selected), c.files);

		for (const auto &question : questions)
		{
			SCOPED_TRACE(question.first.toStdString());
			ASSERT_TRUE(trigger(c.fill, c.files, question.first));
			as_deps::DependencyWindow *opened = question.second(*this);
			ASSERT_NE(opened, nullptr);
			EXPECT_EQ(names(asked(*opened)), c.files);
			close_windows();
		}

		// The chooser offers replacements; choosing the first selected asset back either names the
		// only one (refused) or leaves the others, which the user is asked about (and cancels).
		browse_titles.clear();
		messages.clear();
		browse_choice = selected[0];
		const int from = static_cast<int>(lines.size());
		ASSERT_TRUE(trigger(c.fill, c.files, "Replace Asset Links"));
		EXPECT_EQ(browse_titles, QStringList{"Select Asset To Replace"});
		const bool refused = line_index("[Asset Replacer] You cannot replace the same asset.", from) >= 0;
		EXPECT_EQ(refused, selected.size() == 1);
		ASSERT_EQ(messages.size(), selected.size() == 1 ? 0u : 1u);
		if (!messages.empty())
		{
			EXPECT_EQ(messages[0].title, "Replace Asset Links");
		}

		messages.clear();
		ASSERT_TRUE(trigger(c.fill, c.files, "Export Package"));
		pkg::ExportPackageWindow *exported = export_window();
		ASSERT_NE(exported, nullptr);
		EXPECT_TRUE(exported->isVisible());
		EXPECT_EQ(names(chosen_for_export(*exported)), c.files);
		EXPECT_EQ(save_questions(), 0) << "the world has nothing unsaved";
		close_windows();
		EXPECT_EQ(export_window(), nullptr);
	}
}

TEST_F(AssetMenusTest, ExportAsksToSaveADirtyWorldFirst)
{
	WorldControls *worlds = depr::g.worldControls;
	ASSERT_TRUE(worlds->openWorld(guids_of({"meadow.world"})[0]));
	const QString world_file = worlds->getWorldFilePath();
	struct Case
	{
		const char *name;
		FillMenu fill;
		QStringList files;
		bool dirty;
		QMessageBox::StandardButton answer;
		bool asked;
		bool dirty_after;
	};
	const Case cases[] = {
		{"clean world, asset browser", browser_menu(), {"materials/stone.mat"}, false, QMessageBox::Yes, false, false},
		{"Cancel, materials", list_menu(presenter->material_presenter()), {"materials/grass.mat"}, true,
			QMessageBox::Cancel, true, true},
		{"Yes, properties", list_menu(presenter->property_presenter()), {"properties/vegetation.prop"}, true,
			QMessageBox::Yes, true, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		worlds->setWorldDirty(c.dirty);
		ASSERT_EQ(worlds->isWorldDirty(), c.dirty);
		const QByteArray world_before = [&world_file] {
			QFile file(world_file);
			return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
		}();
		ASSERT_FALSE(world_before.isEmpty());
		messages.clear();
		save_answer = c.answer;

		ASSERT_TRUE(trigger(c.fill, c.files, "Export Package"));
		ASSERT_EQ(messages.size(), c.asked ? 1u : 0u);
		if (c.asked)
		{
			const Dialogs::Message &asked = messages[0];
			EXPECT_EQ(asked.icon, QMessageBox::Question);
			EXPECT_EQ(asked.title, "Save World");
			EXPECT_EQ(asked.text, kSaveQuestion);
			EXPECT_EQ(asked.buttons, QMessageBox::Yes | QMessageBox::Cancel);
			EXPECT_EQ(asked.defaultButton, QMessageBox::NoButton);
			EXPECT_EQ(asked.parent, window.get());
			EXPECT_FALSE(export_shown_when_asked) << "the export starts only after the answer";
		}
		EXPECT_EQ(worlds->isWorldDirty(), c.dirty_after);
		if (c.dirty_after)
		{
			QFile file(world_file);
			ASSERT_TRUE(file.open(QIODevice::ReadOnly));
			EXPECT_EQ(file.readAll(), world_before) << "Cancel saves nothing";
		}
		// After any answer the export goes on, for the assets asked for.
		pkg::ExportPackageWindow *exported = export_window();
		ASSERT_NE(exported, nullptr);
		EXPECT_EQ(names(chosen_for_export(*exported)), c.files);
		close_windows();
	}
}

} // namespace

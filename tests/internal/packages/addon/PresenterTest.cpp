#include "AddonProject.h"
#include "HistoryMeta.h"
#include "TempFolder.h"
#include "TraceRecording.h"

#include <packages/addon/Items.h>
#include <packages/addon/Presenter.h>
#include <packages/addon/Window.h>

#include <zedaraveri/ConsoleWidget.h>
#include <zedaraveri/Dialogs.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/NotifyWidget.h>
#include <zedaraveri/TreeItemView.h>
#include <zedaraveri/WindowsSection.h>
#include <zedaraveri/core/TreeModel.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/wm/WindowManager.h>
#include <zedaraveri/wm/WindowManagerPrivate.h>

#include <Orvanta/Log.h>
#include <Orvanta/String.h>

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using pkg::addon::Presenter;

namespace
{

// A project, the editor's settings and main window, and the presenter over them.
struct History
{
	AddonProject project;
	CurrentProject current{project.project.root()};
	TempFolder settingsFolder;
	EditorSettings settings{settingsFolder.file("Editor.ini")};
	QMainWindow mainWindow;
	ConsoleWidget *console = nullptr;
	std::unique_ptr<Presenter> presenter;

	Presenter &open()
	{
		if (!presenter)
			presenter = std::make_unique<Presenter>(nullptr, nullptr, &mainWindow, console, &settings);
		presenter->show_window();
		return *presenter;
	}

	pkg::addon::Window *window() const { return presenter->window(); }

	// The IdRole of each add-on row.
	QStringList rows() const
	{
		QStringList ids;
		core::TreeModel *model = presenter->list_model();
		for (int row = 0; row < model->rowCount(); ++row)
			ids << model->index(row, 0).data(pkg::addon::IdRole).toString();
		return ids;
	}

	QModelIndex row(const QString &storeId) const
	{
		core::TreeModel *model = presenter->list_model();
		for (int row = 0; row < model->rowCount(); ++row)
			if (model->index(row, 0).data(pkg::addon::IdRole).toString() == storeId)
				return model->index(row, 0);
		return {};
	}

	// The file hierarchy as "path" lines, one blank of indentation per level.
	QStringList tree() const
	{
		QStringList lines;
		dump(QModelIndex(), 0, lines);
		return lines;
	}

	void dump(const QModelIndex &parent, int depth, QStringList &lines) const
	{
		core::TreeModel *model = presenter->file_model();
		for (int row = 0; row < model->rowCount(parent); ++row)
		{
			const QModelIndex index = model->index(row, 0, parent);
			lines << QString(depth, QLatin1Char(' ')) + index.data(pkg::addon::PathRole).toString();
			dump(index, depth + 1, lines);
		}
	}

	// Closes the window as the user does and waits until it is gone.
	bool closeWindow()
	{
		QPointer<QWidget> window = presenter->window();
		window->close();
		return QTest::qWaitFor([&] { return !window && !presenter->window(); });
	}

	NotifyWidget *lastNotification(QWidget *parent) const
	{
		const QList<NotifyWidget *> all = parent->findChildren<NotifyWidget *>();
		return all.isEmpty() ? nullptr : all.last();
	}
};

QString sizeText(qint64 bytes)
{
	return QStringLiteral("Assets and Files Size: %1").arg(Orvanta::String::memory(bytes).get());
}

TEST(AddonPresenter, KeepsItsTraceLinesAndHasNoParent)
{
	Orvanta::Trace::setEnabled(true);
	takeTrace();
	{
		History history;
		history.open();
		EXPECT_EQ(history.presenter->parent(), nullptr);
		history.presenter.reset();
	}
	EXPECT_EQ(takeTrace(),
		(std::vector<std::string>{"created pkg::addon::Presenter", "destroyed pkg::addon::Presenter"}));
	Orvanta::Trace::setEnabled(false);
}

TEST(AddonPresenter, OpeningTwiceReadsTheMetaFilesOnceAndReopeningReadsThemAgain)
{
	History history;
	history.project.writeMeta("A", addonRecord("A", "Add-on A", {}));
	history.project.writeMeta("B", addonRecord("B", "Add-on B", {}));
	history.open();
	pkg::addon::Window *first = history.window();
	ASSERT_NE(first, nullptr);
	EXPECT_TRUE(first->isVisible());
	QStringList rows = history.rows();
	rows.sort();
	EXPECT_EQ(rows, (QStringList{"A", "B"}));

	history.project.writeMeta("C", addonRecord("C", "Add-on C", {}));
	history.open();
	EXPECT_EQ(history.window(), first);
	EXPECT_EQ(history.rows().size(), 2);

	ASSERT_TRUE(history.closeWindow());
	history.open();
	rows = history.rows();
	rows.sort();
	EXPECT_EQ(rows, (QStringList{"A", "B", "C"}));
}

TEST(AddonPresenter, TheGeometryIsSavedOnCloseAndRestoredOnReopening)
{
	History history;
	history.open();
	const QRect placed(123, 145, 1000, 700);
	history.window()->setGeometry(placed);
	ASSERT_TRUE(history.closeWindow());
	EXPECT_FALSE(history.settings.windows()->getPackageHistoryGeometry().isEmpty());
	history.open();
	EXPECT_EQ(history.window()->geometry(), placed);

	// The presenter's end closes an open window the same way.
	history.window()->setGeometry(QRect(200, 210, 1100, 650));
	history.presenter.reset();
	History again;
	again.settings.windows()->setPackageHistoryGeometry(history.settings.windows()->getPackageHistoryGeometry());
	again.open();
	EXPECT_EQ(again.window()->geometry(), QRect(200, 210, 1100, 650));
}

TEST(AddonPresenter, WithoutAStoredGeometryTheWindowIsCentredOnTheMainWindowsScreen)
{
	const QByteArray stored[] = {QByteArray(), QByteArray("not a geometry")};
	for (const QByteArray &bytes : stored)
	{
		History history;
		history.settings.windows()->setPackageHistoryGeometry(bytes);
		history.open();
		const QRect available = history.mainWindow.screen()->availableGeometry();
		QWidget *window = history.window();
		EXPECT_EQ(window->pos(), available.center() - QPoint(window->width() / 2, window->height() / 2))
			<< bytes.constData();
	}
}

TEST(AddonPresenter, TheHierarchyShowsSubfoldersFirstAndCountsOnlyPresentEntries)
{
	History history;
	history.project.write("a/b/c.txt");
	history.project.write("a/d.txt");
	history.project.write("top.txt");
	history.project.writeMeta("A",
		addonRecord("A", "Add-on A",
			{sizedFile("a/d.txt", 20), sizedFile("gone/x.txt", 1000), sizedFile("a/b/c.txt", 10),
				sizedFile("top.txt", 30), sizedFile("a/e/missing.txt", 5000)},
			{}, {infoTab("About", "Author", "<a href=\"https://example.com\">someone</a>")}));
	history.open();
	history.presenter->on_selection_changed(history.row("A"));

	EXPECT_EQ(history.tree(), (QStringList{"a/", " a/b/", "  a/b/c.txt", " a/d.txt", "top.txt"}));
	pkg::addon::Window *window = history.window();
	EXPECT_EQ(window->size_label()->text(), sizeText(60));
	ASSERT_EQ(window->tabs()->count(), 2);
	EXPECT_EQ(window->tabs()->tabText(1), "About");

	history.presenter->on_selection_changed(QModelIndex());
	EXPECT_TRUE(history.tree().isEmpty());
	EXPECT_EQ(window->tabs()->count(), 1);
	EXPECT_EQ(window->size_label()->text(), "");
}

TEST(AddonPresenter, SizesAddUpBeyondThirtyTwoBits)
{
	History history;
	QJsonArray files;
	for (const QString &name : {"a.bin", "b.bin", "c.bin"})
	{
		history.project.write(name, "x");
		files.append(sizedFile(name, 2000000000));
	}
	history.project.writeMeta("big", addonRecord("big", "Big", files));
	history.open();
	history.presenter->on_selection_changed(history.row("big"));
	EXPECT_EQ(history.window()->size_label()->text(), sizeText(6000000000LL));
}

TEST(AddonPresenter, ThousandsOfEntriesAreAllShownUnderTheirFolders)
{
	History history;
	QJsonArray files;
	for (int folder = 0; folder < 40; ++folder)
		for (int file = 0; file < 100; ++file)
		{
			const QString path = QStringLiteral("data/f%1/file%2.txt").arg(folder).arg(file);
			history.project.write(path, "x");
			files.append(sizedFile(path, 3));
		}
	history.project.writeMeta("many", addonRecord("many", "Many", files));
	history.open();
	history.presenter->on_selection_changed(history.row("many"));

	core::TreeModel *model = history.presenter->file_model();
	ASSERT_EQ(model->rowCount(), 1);
	const QModelIndex data = model->index(0, 0);
	ASSERT_EQ(model->rowCount(data), 40);
	for (int folder = 0; folder < 40; ++folder)
		EXPECT_EQ(model->rowCount(model->index(folder, 0, data)), 100);
	EXPECT_EQ(history.window()->size_label()->text(), sizeText(12000));
}

struct ResultCase
{
	const char *name;
	bool unlink;
	const char *storeId;
	int type;
	const char *title;
	const char *text;
	bool rowDropped;
};

// own.txt belongs to "own" alone, shared.txt to "shared" and "other"; "vanished" loses its meta file
// after the window opened.
TEST(AddonPresenter, EachResultHasItsNotificationAndDropsTheRowOnlyWhenSomethingWasDone)
{
	const ResultCase cases[] = {
		{"delete, all gone", false, "own", 1, "Add-on deleted successfully",
			"All add-on files were deleted successfully.", true},
		{"delete, shared file kept", false, "shared", 2, "Not all files have been deleted",
			"Click this message for details.", true},
		{"delete, nothing done", false, "vanished", 3, "Failed to delete add-on", "Click this message for details.",
			false},
		{"unlink", true, "own", 1, "Add-on unlinked successfully", "All add-on files were unlinked successfully.",
			true},
		{"unlink failed", true, "vanished", 3, "Failed to unlink add-on", "Click this message for details.", false},
	};
	for (const ResultCase &c : cases)
	{
		History history;
		history.project.write("data/own.txt");
		history.project.write("data/shared.txt");
		history.project.write("data/vanished.txt");
		history.project.writeMeta("own", addonRecord("own", "Own", {sizedFile("data/own.txt", 4)}));
		history.project.writeMeta("shared", addonRecord("shared", "Shared", {sizedFile("data/shared.txt", 4)}));
		history.project.writeMeta("other", addonRecord("other", "Other", {sizedFile("data/shared.txt", 4)}));
		const QString vanishing =
			history.project.writeMeta("vanished", addonRecord("vanished", "Vanished", {sizedFile("data/vanished.txt", 4)}));
		history.open();
		ASSERT_TRUE(QFile::remove(vanishing));

		const QModelIndex row = history.row(c.storeId);
		ASSERT_TRUE(row.isValid()) << c.name;
		if (c.unlink)
			history.presenter->unlink_package(row);
		else
			history.presenter->remove_package(row);

		NotifyWidget *notification = history.lastNotification(history.window());
		ASSERT_NE(notification, nullptr) << c.name;
		EXPECT_EQ(notification->type(), c.type) << c.name;
		EXPECT_EQ(notification->title(), c.title) << c.name;
		EXPECT_EQ(notification->body(), c.text) << c.name;
		EXPECT_TRUE(notification->isVisible()) << c.name;
		EXPECT_EQ(history.rows().contains(c.storeId), !c.rowDropped) << c.name;
		EXPECT_EQ(history.rows().size(), c.rowDropped ? 3 : 4) << c.name;
		// An unlink or a kept file leaves the content in place.
		EXPECT_TRUE(history.project.exists("data/shared.txt")) << c.name;
		EXPECT_EQ(history.project.exists("data/own.txt"), c.unlink || QString(c.storeId) != "own") << c.name;
	}
}

// The question names what goes; a file the add-on lists that appears while it is open is not taken.
TEST(AddonPresenter, TheDeleteQuestionListsWhatGoesAndTheDeleteTakesNothingElse)
{
	History history;
	history.project.write("data/own.txt");
	history.project.write("data/shared.txt");
	history.project.writeMeta("A", addonRecord("A", "A",
		{sizedFile("data/own.txt", 4), sizedFile("data/shared.txt", 4), sizedFile("data/late.txt", 4)}));
	history.project.writeMeta("B", addonRecord("B", "B", {sizedFile("data/shared.txt", 4)}));
	QStringList details;
	Dialogs::Functions answers;
	answers.message = [&](const Dialogs::Message &message) {
		details << message.detailedText;
		history.project.write("data/late.txt");
		return 0;
	};
	Dialogs::Override yes(answers);
	history.open();
	history.window()->list_view()->setCurrentIndex(history.row("A"));

	history.window()->delete_button()->click();

	EXPECT_EQ(details, QStringList{"data/own.txt"});
	EXPECT_FALSE(history.project.exists("data/own.txt"));
	EXPECT_TRUE(history.project.exists("data/late.txt"));
	EXPECT_TRUE(history.project.exists("data/shared.txt"));
	EXPECT_FALSE(history.project.exists(".opackages_meta/A"));
	EXPECT_EQ(history.rows(), QStringList{"B"});
}

TEST(AddonPresenter, WithoutAWindowTheNotificationGoesOverTheMainWindow)
{
	History history;
	history.open();
	ASSERT_TRUE(history.closeWindow());
	history.presenter->notify(2, "Not all files have been deleted", "Click this message for details.");
	NotifyWidget *notification = history.lastNotification(&history.mainWindow);
	ASSERT_NE(notification, nullptr);
	EXPECT_EQ(notification->type(), 2);
}

// "dup" twice: "First" lists data/first.txt, "Second" data/second.txt.
void openWithTwoMetaFilesOfOneStoreId(History &history)
{
	history.project.write("data/first.txt");
	history.project.write("data/second.txt");
	history.project.writeMeta("dup1", addonRecord("dup", "First", {sizedFile("data/first.txt", 4)}));
	history.project.writeMeta("dup2", addonRecord("dup", "Second", {sizedFile("data/second.txt", 4)}));
	history.open();
}

TEST(AddonPresenter, TwoMetaFilesWithOneStoreIdGiveTwoRowsAndADeleteDropsOne)
{
	History history;
	openWithTwoMetaFilesOfOneStoreId(history);
	ASSERT_EQ(history.rows(), (QStringList{"dup", "dup"}));
	const QString firstName = history.presenter->list_model()->index(0, 0).data().toString();

	history.presenter->remove_package(history.row("dup"));
	ASSERT_EQ(history.rows(), QStringList{"dup"});
	EXPECT_NE(history.presenter->list_model()->index(0, 0).data().toString(), firstName);
	// The one table entry went with the first row: the second shows nothing.
	history.presenter->on_selection_changed(history.row("dup"));
	EXPECT_TRUE(history.tree().isEmpty());
	EXPECT_EQ(history.window()->size_label()->text(), sizeText(0));
}

// The rows of one store_id show the files a delete would remove, not those of another meta file.
TEST(AddonPresenter, TwoMetaFilesWithOneStoreIdShowTheFilesADeleteRemoves)
{
	History history;
	openWithTwoMetaFilesOfOneStoreId(history);
	history.presenter->on_selection_changed(history.row("dup"));
	const QStringList shown = history.tree();
	ASSERT_EQ(shown.size(), 2);
	const QString shownFile = shown.at(1).trimmed();

	history.presenter->remove_package(history.row("dup"));
	EXPECT_FALSE(history.project.exists(shownFile));
	const QString otherFile = shownFile == "data/first.txt" ? "data/second.txt" : "data/first.txt";
	EXPECT_TRUE(history.project.exists(otherFile));
}

TEST(AddonPresenter, DroppingTheShownAddonClearsItsFilesTabsAndSize)
{
	struct Case
	{
		const char *shown;
		bool unlink;
		QStringList treeAfter;
	};
	const Case cases[] = {
		{"A", false, {}},
		{"A", true, {}},
		{"B", false, {"data/", " data/b.txt"}},
	};
	for (const Case &c : cases)
	{
		History history;
		history.project.write("data/a.txt");
		history.project.write("data/b.txt");
		history.project.writeMeta("A",
			addonRecord("A", "Add-on A", {sizedFile("data/a.txt", 4)}, {}, {infoTab("About A", "Author", "me")}));
		history.project.writeMeta("B",
			addonRecord("B", "Add-on B", {sizedFile("data/b.txt", 4)}, {}, {infoTab("About B", "Author", "you")}));
		history.open();
		history.presenter->on_selection_changed(history.row(c.shown));
		ASSERT_FALSE(history.tree().isEmpty());

		if (c.unlink)
			history.presenter->unlink_package(history.row("A"));
		else
			history.presenter->remove_package(history.row("A"));

		EXPECT_EQ(history.rows(), QStringList{"B"}) << c.shown;
		EXPECT_EQ(history.tree(), c.treeAfter) << c.shown;
		const bool stillShown = !c.treeAfter.isEmpty();
		EXPECT_EQ(history.window()->tabs()->count(), stillShown ? 2 : 1) << c.shown;
		EXPECT_EQ(history.window()->size_label()->text(), stillShown ? sizeText(4) : QString()) << c.shown;
	}
}

TEST(AddonPresenter, AClickOnANotificationShowsTheConsoleAtItsLastLine)
{
	depr::gui.reset();
	{
		History history;
		depr::gui.mainWindow = &history.mainWindow;
		auto windowManager = std::make_unique<OrvantaEditor::WindowManager>();
		wm::WindowManagerPrivate *windows = depr::gui.windowManager;
		ASSERT_NE(windows, nullptr);
		history.mainWindow.setCentralWidget(windows);
		history.mainWindow.resize(800, 600);
		history.mainWindow.show();
		history.console = new ConsoleWidget(&history.mainWindow);
		history.console->setObjectName("Console");
		ASSERT_TRUE(windows->add(history.console, OrvantaEditor::WindowManager::BottomArea));
		windows->show(history.console);
		for (int i = 0; i < 300; ++i)
			Orvanta::Log::message("line %d\n", i);
		history.console->update();
		QScrollBar *bar = history.console->findChild<QPlainTextEdit *>()->verticalScrollBar();
		ASSERT_GT(bar->maximum(), 0);
		bar->setValue(0);
		windows->hide(history.console);
		Orvanta::Log::message("addon::Manager: the last word\n");

		history.open();
		history.presenter->notify(3, "Failed to delete add-on", "Click this message for details.");
		QPointer<NotifyWidget> notification = history.lastNotification(history.window());
		ASSERT_NE(notification, nullptr);
		QTest::mouseClick(notification, Qt::LeftButton, {}, QPoint(2, 2));

		EXPECT_TRUE(windows->isVisible(history.console));
		EXPECT_EQ(history.console->lines().last(), "addon::Manager: the last word");
		EXPECT_EQ(bar->value(), bar->maximum());
		EXPECT_TRUE(QTest::qWaitFor([&] { return notification.isNull(); }));

		history.presenter.reset();
		windows->remove(history.console);
		delete history.console;
		windowManager.reset();
	}
	depr::gui.reset();
}

} // namespace

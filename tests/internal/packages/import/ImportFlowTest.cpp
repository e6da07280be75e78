#include "QtMessages.h"
#include "TempFolder.h"
#include "TestProject.h"

#include <packages/Package.h>
#include <packages/PackageImport.h>
#include <packages/ui/ImportPackageWindow.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/core/ProgressDialog.h>

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace
{

QList<pkg::ImportPackageWindow *> importWindows()
{
	QList<pkg::ImportPackageWindow *> windows;
	for (QWidget *widget : QApplication::topLevelWidgets())
		if (auto *window = qobject_cast<pkg::ImportPackageWindow *>(widget))
			windows.append(window);
	return windows;
}

// Every message box of a test, answered with `answer`.
struct Boxes
{
	Boxes()
		: override_([this] {
			Dialogs::Functions answers;
			answers.message = [this](const Dialogs::Message &message) {
				shown.append(message);
				return answer;
			};
			return answers;
		}())
	{
	}

	QList<Dialogs::Message> shown;
	int answer = int(QMessageBox::Ok);

private:
	Dialogs::Override override_;
};

const QString all = QStringLiteral("<p>All the selected assets from the package were successfully imported.</p>");
const QString none =
	QStringLiteral("<p>No assets were imported from the package due to errors (see the Console for details).</p>");
const QString some = QStringLiteral("Assets from the package were imported. Some of the assets were skipped due to "
									"errors (see the Console for details).");
const QString restart = QStringLiteral("<p>Your package seems to contain a plugin for OrvantaEditor, to ensure its "
									   "proper operation the Editor should be restarted.</p>");

TEST(PackageImportOutcome, TheUserIsToldHowTheImportEnded)
{
	struct Case
	{
		const char *name;
		bool success;
		bool cancelled;
		int imported;
		int chosen;
		int plugins;
		int answer; // of the two-button box
		QString text; // "" when no box may show
		bool twoButtons;
		bool closed;
	};
	const Case cases[] = {
		{"every chosen asset came in", true, false, 3, 3, 0, 0, all, false, false},
		{"only plain files were chosen", true, false, 0, 0, 0, 0, all, false, false},
		{"every asset was refused", true, false, 0, 2, 0, 0, none, false, false},
		{"some were refused", true, false, 1, 2, 0, 0, some, false, false},
		{"cancelled", false, true, 0, 2, 0, 0, QString(), false, false},
		{"failed and rolled back", false, false, 0, 2, 0, 0, none, false, false},
		{"a failed run brings no plug-in", false, false, 0, 2, 1, 1, none, false, false},
		{"plug-in, close now", true, false, 1, 1, 1, 1, all + restart, true, true},
		{"plug-in, close later", true, false, 1, 1, 2, 0, all + restart, true, false},
		{"plug-in, box closed with Escape", true, false, 1, 1, 1, -1, all + restart, true, false},
		{"plug-in with refusals", true, false, 1, 2, 1, 1, some + restart, true, true},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		Boxes boxes;
		boxes.answer = c.answer;
		bool closed = false;
		pkg::report_import_outcome(nullptr, c.success, c.cancelled, c.imported, c.chosen, c.plugins,
			[&closed] { closed = true; });
		EXPECT_EQ(closed, c.closed);
		if (c.text.isEmpty())
		{
			EXPECT_TRUE(boxes.shown.isEmpty());
			continue;
		}
		ASSERT_EQ(boxes.shown.size(), 1);
		const Dialogs::Message &box = boxes.shown.first();
		EXPECT_EQ(box.title, QStringLiteral("Package Import"));
		EXPECT_EQ(box.text, c.text);
		if (c.twoButtons)
		{
			EXPECT_EQ(box.buttonTexts, (QStringList{"I Will Close Editor Later", "Close Editor Now"}));
			EXPECT_EQ(box.defaultIndex, 0);
			EXPECT_EQ(box.escapeIndex, -1) << "Escape must not count as either answer";
		}
		else
		{
			EXPECT_TRUE(box.buttonTexts.isEmpty());
			EXPECT_EQ(box.buttons, QMessageBox::Ok);
		}
	}
}

TEST(PackageImportOpen, AFileThatIsNoPackageGetsTheCriticalBoxAndALogLine)
{
	TempFolder folder;
	const QString path = folder.write("broken.opackage", "this is not an archive");
	Boxes boxes;
	QtMessages messages;
	pkg::open_package_for_import(nullptr, nullptr, nullptr, path, {});
	ASSERT_EQ(boxes.shown.size(), 1);
	const Dialogs::Message &box = boxes.shown.first();
	EXPECT_EQ(box.icon, QMessageBox::Critical);
	EXPECT_EQ(box.title, QStringLiteral("Import Package (broken.opackage)"));
	EXPECT_EQ(box.text,
		QStringLiteral("<p>Cannot open %1 file as package.</p><p>Possible causes:<br>-The package version is not "
					   "supported by the current SDK version.<br>-The package is corrupted.<br>-The file is not a "
					   "package.</p>")
			.arg(path));
	EXPECT_EQ(box.textFormat, Qt::RichText);
	EXPECT_EQ(box.windowIcon, QStringLiteral(":/images/assets/package.png"));
	EXPECT_EQ(messages.warnings(),
		QStringList{QStringLiteral("\"[Package Import] Cannot open %1 file as a package.\"").arg(path)});
	EXPECT_TRUE(importWindows().isEmpty());
}

TEST(PackageImportOpen, AnEmptyPackageIsOnlyLogged)
{
	TempFolder folder;
	const QString path = folder.file("empty.opackage");
	{
		pkg::Package package;
		ASSERT_TRUE(package.create(path));
		ASSERT_TRUE(package.close());
	}
	Boxes boxes;
	QtMessages messages;
	pkg::open_package_for_import(nullptr, nullptr, nullptr, path, {});
	EXPECT_TRUE(boxes.shown.isEmpty());
	EXPECT_EQ(messages.warnings(),
		QStringList{QStringLiteral("\"[Package Import] There are no assets and files in the %1 package.\"").arg(path)});
	EXPECT_TRUE(importWindows().isEmpty());
}

TEST(PackageImportOpen, APackageOpensItsModalWindowThatGoesWhenClosed)
{
	TestProject project;
	std::unique_ptr<as::AssetManager> assets = project.open();
	ASSERT_TRUE(assets);
	TempFolder folder;
	const QString path = folder.file("notes.opackage");
	{
		pkg::Package package;
		ASSERT_TRUE(package.create(path));
		ASSERT_TRUE(package.add_file(QStringLiteral("notes/readme.txt"), pkg::Package::Bytes()));
		ASSERT_TRUE(package.close());
	}
	Boxes boxes;
	pkg::open_package_for_import(assets.get(), nullptr, nullptr, path, {});
	const QList<pkg::ImportPackageWindow *> windows = importWindows();
	ASSERT_EQ(windows.size(), 1);
	QPointer<pkg::ImportPackageWindow> window = windows.first();
	EXPECT_EQ(window->windowTitle(), QStringLiteral("Import Package (notes.opackage)"));
	EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
	EXPECT_TRUE(window->isVisible());
	EXPECT_TRUE(boxes.shown.isEmpty());
	window->close();
	QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_TRUE(window.isNull());
}

TEST(PackageImportRun, WhileAnotherLongOperationRunsNothingIsWrittenAndTheUserIsTold)
{
	TempFolder folder;
	const QString path = folder.file("notes.opackage");
	{
		pkg::Package package;
		ASSERT_TRUE(package.create(path));
		ASSERT_TRUE(package.add_file(QStringLiteral("notes/readme.txt"), pkg::Package::Bytes()));
		ASSERT_TRUE(package.close());
	}
	auto package = std::make_shared<pkg::Package>();
	ASSERT_TRUE(package->load(path));
	std::unique_ptr<core::ProgressDialog> other(core::ProgressDialog::showSingleDialog("Other", "x", nullptr));
	ASSERT_NE(other, nullptr);
	Boxes boxes;
	pkg::import_selected_assets(nullptr, nullptr, package, {}, {0}, {});
	ASSERT_EQ(boxes.shown.size(), 1);
	EXPECT_EQ(boxes.shown.first().icon, QMessageBox::Warning);
	EXPECT_EQ(boxes.shown.first().title, QStringLiteral("Package Import"));
	EXPECT_TRUE(boxes.shown.first().text.contains(QStringLiteral("another long operation is running")));
	EXPECT_EQ(core::ProgressDialog::current(), other.get());
}

} // namespace

#include "ExportProject.h"
#include "PackageBytes.h"
#include "FolderListing.h"

#include <packages/Package.h>
#include <packages/PackageImport.h>
#include <packages/PackagePresenter.h>
#include <packages/ui/ExportPackageWindow.h>
#include <packages/ui/ImportPackageWindow.h>
#include <packages/ui/ModelItem.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/core/TreeModel.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

const int waitMs = 30000;

pkg::ImportPackageWindow *onlyImportWindow()
{
	pkg::ImportPackageWindow *found = nullptr;
	for (QWidget *widget : QApplication::topLevelWidgets())
		if (auto *window = qobject_cast<pkg::ImportPackageWindow *>(widget))
			if (window->isVisible())
			{
				EXPECT_EQ(found, nullptr) << "one import window at a time";
				found = window;
			}
	return found;
}

// The sample project's world with everything it uses and a plain file, exported as a package.
void exportSampleWorld(const QString &file)
{
	ExportProject sample(QStringLiteral(SAMPLE_PROJECT_DIR) + QStringLiteral("/data"));
	sample.folder.write("project/notes/credits.txt", "made by the meadow team\n");
	Dialogs::Functions answers;
	answers.message = [](const Dialogs::Message &message) {
		ADD_FAILURE() << message.text.toStdString();
		return int(QMessageBox::Ok);
	};
	answers.showInFileManager = [](const QString &) {};
	answers.browsePaths = [&sample](const Dialogs::PathsCallback &callback, std::shared_ptr<as::Filter>,
							  const QString &, const Orvanta::OGUID &, Dialogs::DialogMode) {
		callback({sample.data("meadow.world")});
	};
	answers.saveFile = [&file](QWidget *, const QString &, const QString &, const QString &) { return file; };
	Dialogs::Override override(answers);
	QMainWindow mainWindow;
	QPointer<pkg::PackagePresenter> presenter = pkg::create_package_presenter(&sample.assets(), nullptr,
		&sample.dependencies(), &mainWindow, {}, {sample.projectFolder() + QStringLiteral("notes/credits.txt")});
	ASSERT_NE(presenter, nullptr);
	emit presenter->window()->onSelectAssets();
	QTest::mouseClick(presenter->window()->export_button(), Qt::LeftButton);
	ASSERT_TRUE(QTest::qWaitFor([&] { return presenter.isNull(); }, waitMs));
	delete core::ProgressDialog::current();
}

// A package exported from the sample project comes into a project that lacks its assets with the
// package's GUIDs; opened again there, it offers nothing and writes nothing.
TEST(PackageImportSample, TheSampleWorldComesInWithItsGuidsAndOnlyOnce)
{
	TempFolder outside;
	const QString file = outside.file("meadow.opackage");
	exportSampleWorld(file);
	if (::testing::Test::HasFatalFailure())
		return;
	pkg::Package package;
	ASSERT_TRUE(package.load(file));
	ASSERT_GT(package.num_assets(), 5);

	ExportProject target;
	QStringList boxes;
	Dialogs::Functions answers;
	answers.message = [&boxes](const Dialogs::Message &message) {
		boxes.append(message.text);
		return int(QMessageBox::Ok);
	};
	Dialogs::Override override(answers);
	QMainWindow mainWindow;

	pkg::open_package_for_import(&target.assets(), nullptr, &mainWindow, file, {});
	QPointer<pkg::ImportPackageWindow> window = onlyImportWindow();
	ASSERT_NE(window, nullptr);
	int leaves = 0;
	pkg::for_each_item(*window->model(), QModelIndex(), [&leaves](const QModelIndex &index) {
		if (pkg::is_leaf(index))
		{
			++leaves;
			EXPECT_EQ(index.data(pkg::UsedRole).toInt(), 2) << index.data(pkg::PathRole).toString().toStdString();
		}
		return true;
	});
	EXPECT_EQ(leaves, package.num_assets() + package.num_files());
	ASSERT_TRUE(window->import_button()->isEnabled());
	QTest::mouseClick(window->import_button(), Qt::LeftButton);
	EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, waitMs)) << "the window closes for the import";
	EXPECT_EQ(boxes, QStringList{QStringLiteral(
						 "<p>All the selected assets from the package were successfully imported.</p>")});
	EXPECT_EQ(core::ProgressDialog::current(), nullptr);
	EXPECT_TRUE(target.assets().isFileSystemWatcherActive());

	for (int i = 0; i < package.num_assets(); ++i)
	{
		const pkg::Package::AssetRecord &record = package.asset(i);
		const QString onDisk = target.data(record.path.mid(6));
		SCOPED_TRACE(onDisk.toStdString());
		pkg::Package::Bytes data;
		ASSERT_TRUE(package.read_asset_data(i, data));
		EXPECT_EQ(readAll(onDisk), bytes(data));
		// The sidecar came with the asset; the asset manager keeps its GUID (it may write it in its own form).
		EXPECT_TRUE(QFileInfo::exists(onDisk + QStringLiteral(".meta")));
		const as::Asset asset = target.assets().asset(onDisk);
		ASSERT_FALSE(asset.isNull());
		EXPECT_EQ(asset.guid(), record.id) << "the asset keeps the package's GUID";
	}
	EXPECT_EQ(readAll(target.projectFolder() + QStringLiteral("notes/credits.txt")),
		QByteArray("made by the meadow team\n"));

	// Opened again: every asset is the project's own now, the plain file exists.
	boxes.clear();
	const QStringList before = listing(target.projectFolder());
	pkg::open_package_for_import(&target.assets(), nullptr, &mainWindow, file, {});
	window = onlyImportWindow();
	ASSERT_NE(window, nullptr);
	pkg::for_each_item(*window->model(), QModelIndex(), [](const QModelIndex &index) {
		if (!pkg::is_leaf(index))
			return true;
		const QString label = index.data(Qt::DisplayRole).toString();
		const bool asset = !index.data(pkg::GuidRole).value<Orvanta::OGUID>().isEmpty();
		EXPECT_TRUE(label.contains(asset ? QStringLiteral("The same asset is found in the project.")
										 : QStringLiteral("File already exists")))
			<< label.toStdString();
		return true;
	});
	EXPECT_FALSE(window->import_button()->isEnabled());
	window->close();
	QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
	EXPECT_EQ(listing(target.projectFolder()), before);
	EXPECT_TRUE(boxes.isEmpty());
}

} // namespace

#include "TestProject.h"

#include <packages/PackageImport.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_ui/Presenter.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Package files outside a project, chosen through the menu's file chooser.
struct MenuImport
{
	MenuImport()
	{
		assets = project.open();
		presenter = std::make_unique<as::Presenter>(
			assets.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "");
	}
	QString package(const QString &name, int bytes) const
	{
		const QString path = outside.filePath(name);
		QFile file(path);
		EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(bytes, 'p')) == bytes);
		return path;
	}

	TestProject project;
	QTemporaryDir outside;
	std::unique_ptr<as::AssetManager> assets;
	std::unique_ptr<as::Presenter> presenter;
};

TEST(PackageMenuImport, ChosenPackagesAreCopiedIntoTheCurrentFolderWhenTheyFit)
{
	struct Case
	{
		const char *name;
		qint64 available;
		bool copied;
	};
	// Two files of 300 and 200 bytes: they are weighed together.
	const Case cases[] = {
		{"room for both", 500, true},
		{"room for each alone, not for both", 499, false},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		MenuImport f;
		ASSERT_TRUE(f.assets);
		const QStringList chosen{f.package("a.opackage", 300), f.package("b.opackage", 200)};
		QString caption, filter, storagePath;
		QStringList boxes;
		Dialogs::Functions answers;
		answers.openFiles = [&](QWidget *, const QString &cap, const QString &, const QString &flt) {
			caption = cap;
			filter = flt;
			return chosen;
		};
		answers.storage = [&](const QString &path) {
			storagePath = path;
			Dialogs::Storage storage;
			storage.valid = storage.ready = true;
			storage.bytesAvailable = c.available;
			return storage;
		};
		answers.message = [&](const Dialogs::Message &message) {
			boxes << message.title + " | " + message.text;
			return int(QMessageBox::Ok);
		};
		Dialogs::Override seam(answers);
		QSignalSpy copied(f.presenter.get(), &as::Presenter::externalFilesImported);

		pkg::import_packages(nullptr, f.presenter.get());

		EXPECT_EQ(caption, "Select Packages To Import");
		EXPECT_EQ(filter, "Assets (*.opackage)");
		EXPECT_EQ(storagePath, f.presenter->getCurrentSavePath());
		if (c.copied)
		{
			EXPECT_TRUE(boxes.isEmpty());
			ASSERT_TRUE(copied.wait(10000));
			EXPECT_TRUE(f.project.exists("a.opackage"));
			EXPECT_TRUE(f.project.exists("b.opackage"));
			EXPECT_EQ(f.project.read("a.opackage").size(), 300);
		}
		else
		{
			EXPECT_EQ(boxes,
				QStringList{"Select Packages To Import | Not enough disk space. Available space: 499 B."});
			EXPECT_FALSE(copied.wait(200));
			EXPECT_FALSE(f.project.exists("a.opackage"));
			EXPECT_FALSE(f.project.exists("b.opackage"));
		}
	}
}

TEST(PackageMenuImport, NothingChosenAsksNothingMore)
{
	MenuImport f;
	ASSERT_TRUE(f.assets);
	bool asked = false;
	Dialogs::Functions answers;
	answers.openFiles = [](QWidget *, const QString &, const QString &, const QString &) { return QStringList(); };
	answers.storage = [&](const QString &) {
		asked = true;
		return Dialogs::Storage();
	};
	Dialogs::Override seam(answers);
	pkg::import_packages(nullptr, f.presenter.get());
	EXPECT_FALSE(asked);
}

} // namespace

#include "AssetUiTest.h"
#include "LogLines.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as_ui/Presenter.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{

const QByteArray MATERIAL = "{\"format\": 1, \"parameters\": {}}";

// Files from outside the project copied into one of its folders.
class PresenterImportFilesTest : public AssetUiTest
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(outside.isValid());
		project.write("incoming/keep.txt", "kept");
		ASSERT_NO_FATAL_FAILURE(openProject());
		presenter = std::make_unique<as::Presenter>(
			assets.get(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "");
	}

	QString source(const QString &name, const QByteArray &content) const
	{
		const QString path = outside.filePath(name);
		QDir().mkpath(QFileInfo(path).absolutePath());
		QFile file(path);
		EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
		return path;
	}
	QString folder() const { return QDir::cleanPath(project.path("incoming")); }
	// Every entry of the folder but the sidecars the asset manager writes, hidden ones (a temporary
	// file left behind) included.
	QStringList entries() const
	{
		QStringList names = QDir(folder()).entryList(
			QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
		names.erase(std::remove_if(names.begin(), names.end(),
						[](const QString &name) { return name.endsWith(".meta"); }),
			names.end());
		return names;
	}
	QStringList importAndWait(const QStringList &paths, const QString &savePath)
	{
		QSignalSpy finished(presenter.get(), &as::Presenter::externalFilesImported);
		Orvanta::Vector<QString> chosen;
		for (const QString &path : paths)
			chosen.append(path);
		presenter->importExternalFilesAsync(chosen, savePath);
		EXPECT_TRUE(finished.count() == 1 || finished.wait(10000));
		return finished.isEmpty() ? QStringList() : finished.first().first().toStringList();
	}

	QTemporaryDir outside;
	std::unique_ptr<as::Presenter> presenter;
};

TEST_F(PresenterImportFilesTest, TakenNamesGetTheFirstFreeNumberAndNothingIsOverwritten)
{
	struct Case
	{
		QStringList inFolder; // already there, each holding "old"
		QString chosen;
		QString expected;
	};
	const Case cases[] = {
		{{}, "fresh.opackage", "fresh.opackage"},
		{{"pack.opackage"}, "pack.opackage", "pack_1.opackage"},
		{{"pack2.opackage", "pack2_1.opackage"}, "pack2.opackage", "pack2_2.opackage"},
		// A sidecar without its file still holds the name.
		{{"orphan.opackage.meta"}, "orphan.opackage", "orphan_1.opackage"},
		{{"notes"}, "notes", "notes_1"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.chosen.toStdString());
		for (const QString &name : c.inFolder)
			project.write("incoming/" + name, "old");
		const QString from = source("src/" + c.chosen, "new content of " + c.chosen.toUtf8());

		const QStringList copies = importAndWait({from}, folder());
		EXPECT_EQ(copies, QStringList{folder() + "/" + c.expected});
		EXPECT_EQ(QFile(folder() + "/" + c.expected).size(), QFileInfo(from).size());
		QFile copy(folder() + "/" + c.expected);
		ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
		EXPECT_EQ(copy.readAll(), "new content of " + c.chosen.toUtf8());
		for (const QString &name : c.inFolder)
		{
			QFile old(folder() + "/" + name);
			ASSERT_TRUE(old.open(QIODevice::ReadOnly));
			EXPECT_EQ(old.readAll(), "old") << name.toStdString();
		}
		EXPECT_TRUE(QFile::exists(from)) << "the chosen file stays where it was";
	}
}

TEST_F(PresenterImportFilesTest, CopiesAreRegisteredWithTheAssetManager)
{
	project.write("incoming/brick.mat", MATERIAL);
	assets->addNew({project.path("incoming/brick.mat")});
	const Orvanta::OGUID existing = probe->guid("incoming/brick.mat");
	ASSERT_FALSE(existing.isEmpty());

	const QStringList copies = importAndWait({source("brick.mat", MATERIAL), source("tile.mat", MATERIAL)}, folder());
	EXPECT_EQ(copies, (QStringList{folder() + "/brick_1.mat", folder() + "/tile.mat"}));
	const Orvanta::OGUID first = probe->guid("incoming/brick_1.mat");
	const Orvanta::OGUID second = probe->guid("incoming/tile.mat");
	EXPECT_FALSE(first.isEmpty());
	EXPECT_FALSE(second.isEmpty());
	EXPECT_NE(first, existing);
	EXPECT_EQ(probe->guid("incoming/brick.mat"), existing);
}

TEST_F(PresenterImportFilesTest, FileThatCannotBeCopiedLeavesNothingAndTheRestGoOn)
{
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	const QString good = source("good.opackage", "package");
	const QString missing = outside.filePath("missing.opackage");
	const QString directory = outside.filePath("folder.opackage");
	ASSERT_TRUE(QDir().mkpath(directory));

	const QStringList copies = importAndWait({missing, good, directory}, folder());
	EXPECT_EQ(copies, QStringList{folder() + "/good.opackage"});
	EXPECT_EQ(entries(), (QStringList{"good.opackage", "keep.txt"}));
	EXPECT_EQ(warnings.countStartingWith("Cannot copy " + missing + " into the project"), 1);
	EXPECT_EQ(warnings.countStartingWith("Cannot copy " + directory + " into the project"), 1);

	// A folder that is gone: nothing is made in its place.
	const QString gone = project.path("gone");
	EXPECT_TRUE(importAndWait({good}, gone).isEmpty());
	EXPECT_FALSE(QFileInfo::exists(gone));
	EXPECT_EQ(warnings.countStartingWith("Cannot copy " + good + " into the project"), 1);

	// No folder at all: the copy must not land in the working folder.
	EXPECT_TRUE(importAndWait({good}, QString()).isEmpty());
	EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("good.opackage")));
	EXPECT_EQ(warnings.countStartingWith("Cannot copy " + good + " into the project"), 2);
}

} // namespace

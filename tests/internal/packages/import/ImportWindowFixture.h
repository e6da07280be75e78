#pragma once

#include "TestProject.h"

#include <packages/Package.h>
#include <packages/ui/ImportPackageWindow.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/engine/EngineFileSystem.h>

#include <Orvanta/OGUID.h>

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A real project (with one texture the asset manager knows), packages made with pkg::Package in a
// folder outside it, and the import window over them. The free space is answered through the
// dialog seam.
class ImportWindowFixture : public ::testing::Test
{
protected:
	struct Asset
	{
		QString path; // "/data/..."
		Orvanta::OGUID id;
		Orvanta::Vector<Orvanta::OGUID> used;
		QByteArray data = "asset";
		Orvanta::OGUID parent;
		Orvanta::OGUID source_runtime_id; // the id when empty
	};
	struct File
	{
		QString name; // project-relative
		QByteArray data = "file";
	};

	void SetUp() override;
	void TearDown() override;

	// Writes the package, loads it and opens the window over it.
	void open(const std::vector<Asset> &assets, const std::vector<File> &files = {});
	// A package archive crafted entry by entry (names as stored), loaded and shown.
	void openCrafted(const std::string &archive);

	void show();
	QString projectPath(const QString &relative = QString()) const;
	void writeProjectFile(const QString &relative, const QByteArray &content = "old") const;
	Orvanta::OGUID projectGuid(const QString &dataRelative) const;

	// The row of a package path ("/data/..." or a plain file's name, a folder's path).
	QModelIndex rowOf(const QString &path) const;
	// The user clicks the row's check box.
	void userCheck(const QString &path, bool checked);
	// The user clicks the force box (or its label).
	void clickForce();
	void clickForceLabel();

	// One line per row: two spaces a level, the base name ("/" after a folder), then " off" when
	// unused, " dep" when green, " red" when refused, " nobox" without a check box.
	std::vector<std::string> dump() const;
	// What the import button sends, as "a<number>" and "f<number>" in order.
	std::vector<std::string> emitted();

	TestProject project;
	engine::EngineFileSystem engineFiles;
	std::unique_ptr<as::AssetManager> assets;
	QTemporaryDir outside;
	std::unique_ptr<pkg::Package> package;
	std::unique_ptr<pkg::ImportPackageWindow> window;
	qint64 available = 1LL << 40;
	QStringList storageAsked;
	std::unique_ptr<Dialogs::Override> seam;
};

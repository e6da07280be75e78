#pragma once

#include "TestProject.h"

#include <packages/DepGraph.h>
#include <packages/UserSelection.h>
#include <packages/ui/ExportPackageWindow.h>

#include <zedaraveri/deps/FileDependencies.h>
#include <zedaraveri/engine/EngineFileSystem.h>
#include <zedaraveri/mat/ThumbnailProvider.h>

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A project with three textures (grass uses rock; sky stands alone) and plain files written where
// a test wants them, the user's selection and the dependency graph over it, and the export window
// that follows the graph.
class ExportWindowFixture : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	// The project folder (the data folder's parent), ending with '/'.
	QString projectPath(const QString &relative = QString()) const;
	// A plain file of the project; returns its absolute path.
	QString writeFile(const QString &relative, const QByteArray &content = "text") const;
	Orvanta::OGUID guid(const QString &dataRelative) const;
	qint64 sizeOf(const QString &projectRelative) const;

	// Adds to the selection (project-relative paths); the graph's pass rebuilds the window's tree.
	void select(const QStringList &assets, const QStringList &paths = {});
	// One more pass of the graph with nothing new: the window synchronises again.
	void resync();

	// The row of a path (project-relative) in the window's model; invalid when there is none.
	QModelIndex rowOf(const QString &relative) const;
	// The same row as the view shows it (invalid while hidden).
	QModelIndex shownRowOf(const QString &relative) const;
	// The user clicks the row's check box.
	void userCheck(const QString &relative, bool checked);
	bool isUsed(const QString &relative) const;

	// The tree as the model (or the proxy) holds it, one line per row: two spaces per level, the
	// name ("/" after a folder), " dep" for a dependency row, " off" for an unused one.
	std::vector<std::string> dump(const QAbstractItemModel &model) const;
	std::vector<std::string> dump() const;

	TestProject project;
	engine::EngineFileSystem engineFiles;
	std::unique_ptr<as::AssetManager> assets;
	Orvanta::Vector<deps::FileDependencies> records;
	std::unique_ptr<pkg::UserSelection> selection;
	std::unique_ptr<pkg::DepGraph> graph;
	ThumbnailProvider thumbnails;
	std::unique_ptr<pkg::ExportPackageWindow> window;
};

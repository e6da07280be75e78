#pragma once

#include "DepsProject.h"
#include "QtPrinters.h"

#include "cleaner/ui/CleanerWindow.h"

#include <zedaraveri/as_deps/DependenciesPresenter.h>
#include <zedaraveri/deps/DependenciesWalker.h>
#include <zedaraveri/deps/DependenciesWalkerWorker.h>
#include <zedaraveri/engine/EngineFileSystem.h>

#include <QMainWindow>
#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

// A walk that runs until it is cancelled or released; it then claims success with no records, so
// only the job's cancel tells a cut-short walk from a finished one.
class SlowWalker : public deps::DependenciesWalkerWorker
{
public:
	struct Control
	{
		std::atomic<bool> started{false};
		std::atomic<bool> released{false};
		std::atomic<bool> interrupted{false};
		std::atomic<bool> ended{false};
	};

	explicit SlowWalker(std::shared_ptr<Control> control);
	bool runWork(core::ProgressListener *listener) override;

private:
	std::shared_ptr<Control> control_;
};

// The cleaner window over DepsProject, with the dependencies presenter the editor gives it; the
// engine's data folder is the project's while the fixture lives.
class CleanerFixture : public ::testing::Test
{
protected:
	void SetUp() override;
	void TearDown() override;

	// Runs the tab's analysis and waits for its end; the success it reported.
	bool refresh(cleaner::CleanerWindow::Tab tab);
	// Rows as an analysis leaves them: assets by label, folders relative to the data folder.
	void listRows(const QStringList &assets, const QStringList &folders);
	// Labels of the unused table's asset rows, in row order, then its folder rows (data-relative).
	QStringList unusedRows() const;
	QStringList lostAssetRows() const;
	QStringList lostRuntimeRows() const;

	DepsProject project;
	TextExtensions settings;
	// The engine's side of the assets, for the tests that set it as the editor's assets phase does.
	// It knows none of the project's runtimes: those tests keep the project out of every mount.
	engine::EngineFileSystem engineFiles;
	QMainWindow mainWindow;
	std::unique_ptr<as_deps::DependenciesPresenter> dependencies;
	std::unique_ptr<cleaner::CleanerWindow> window;
};

#include "CleanerFixture.h"

#include "cleaner/model/LostAssetsTableModel.h"
#include "cleaner/model/LostRuntimesTableModel.h"
#include "cleaner/model/UnusedAssetsTableModel.h"

#include <zedaraveri/as/AssetMetaTypes.h>
#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/core/ProgressDialog.h>
#include <zedaraveri/fs/Paths.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/FileSystemMount.h>

#include <QSignalSpy>

#include <thread>

SlowWalker::SlowWalker(std::shared_ptr<Control> control)
	: deps::DependenciesWalkerWorker(deps::DependenciesWalker()), control_(std::move(control))
{
}

bool SlowWalker::runWork(core::ProgressListener *listener)
{
	control_->started = true;
	for (int step = 0; !listener->isInterrupted() && !control_->released; step = (step + 1) % 100)
	{
		listener->setValue(100, step);
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	control_->interrupted = listener->isInterrupted();
	control_->ended = true;
	return true;
}

void CleanerFixture::SetUp()
{
	ASSERT_TRUE(project.open());
	Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
	dependencies = std::make_unique<as_deps::DependenciesPresenter>(&project.manager(), settings, nullptr);
	window = std::make_unique<cleaner::CleanerWindow>(&project.manager(), nullptr, nullptr, dependencies.get(),
		&mainWindow, nullptr, project.root().toUtf8().constData(), &mainWindow);
	// The window's widgets are built when it first shows, as in the editor.
	mainWindow.setCentralWidget(window.get());
	mainWindow.show();
	ASSERT_TRUE(window->isVisible());
}

void CleanerFixture::TearDown()
{
	window.reset();
	dependencies.reset();
	engine::EngineFileSystem::setInstance(nullptr);
	for (const Orvanta::Ptr<Orvanta::FileSystemMount> &mount : Orvanta::FileSystem::getMounts())
		Orvanta::FileSystem::removeMount(mount);
	Orvanta::FileSystem::setDataPath("");
}

bool CleanerFixture::refresh(cleaner::CleanerWindow::Tab tab)
{
	QSignalSpy finished(window.get(), &cleaner::CleanerWindow::analysisFinished);
	window->run_analysis(tab);
	if (!window->is_analysis_running() || !finished.wait(60000) || finished.count() != 1)
		return false;
	return finished.first().at(0).toInt() == tab && finished.first().at(1).toBool();
}

void CleanerFixture::listRows(const QStringList &assets, const QStringList &folders)
{
	Orvanta::Vector<Orvanta::String> paths;
	for (const QString &folder : folders)
		paths.append(Orvanta::String((project.root() + folder).toUtf8().constData()));
	window->unused_model()->set_rows(project.guids(assets), paths);
}

QStringList CleanerFixture::unusedRows() const
{
	QStringList rows;
	const cleaner::UnusedAssetsTableModel *model = window->unused_model();
	for (int row = 0; row < model->rowCount(); ++row)
	{
		const QModelIndex index = model->index(row, 0);
		const Orvanta::OGUID guid = index.data(cleaner::UnusedAssetsTableModel::GUID_ROLE).value<Orvanta::OGUID>();
		if (!guid.isEmpty())
			rows.append(project.label(guid));
		else
			rows.append(fs::relDataPath(QString::fromUtf8(
				index.data(cleaner::UnusedAssetsTableModel::FOLDER_ROLE).value<Orvanta::String>().get())));
	}
	return rows;
}

QStringList CleanerFixture::lostAssetRows() const
{
	QStringList rows;
	for (const cleaner::LostAssetRow &row : window->lost_assets_model()->rows())
		rows.append(QStringLiteral("%1 in %2 %3#%4")
						.arg(project.label(row.lost_guid), project.label(row.asset_guid), row.node_name)
						.arg(row.node_id));
	return rows;
}

QStringList CleanerFixture::lostRuntimeRows() const
{
	QStringList rows;
	for (const cleaner::LostRuntimeRow &row : window->lost_runtimes_model()->rows())
		rows.append(QStringLiteral("%1 by %2 %3#%4")
						.arg(fs::relDataPath(row.runtime_path), row.asset, row.node_name)
						.arg(row.node_number));
	return rows;
}

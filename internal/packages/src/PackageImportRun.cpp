#include <packages/PackageImport.h>

#include <packages/Package.h>
#include <packages/PackageImporter.h>

#include <zedaraveri/Dialogs.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/core/JobProgress.h>
#include <zedaraveri/fs/Paths.h>
#include <zedaraveri/tbb/ProgressiveJob.h>

#include <QCoreApplication>

namespace pkg
{

namespace
{

// The package presenter's helpers share its translation context.
struct PresenterText
{
	Q_DECLARE_TR_FUNCTIONS(pkg::PackagePresenter)
};

// Hands what a successful run created to the asset manager: the folders, then the files with the
// sidecars they brought.
void register_imported(as::AssetManager *assetManager, const ImportResult &result)
{
	if (!assetManager)
		return;
	for (const QString &dir : result.directories)
		ZV_SOFT_ASSERT(assetManager->createDirsRecursively(dir), continue);
	assetManager->addNew(result.files);
}

// "" for a cancelled run.
QString import_outcome_message(bool success, bool cancelled, int imported, int chosen)
{
	if (cancelled)
		return {};
	// A failed run has been rolled back: nothing it wrote is left.
	if (!success)
		return PresenterText::tr(
			"<p>No assets were imported from the package due to errors (see the Console for details).</p>");
	if (imported == chosen)
		return PresenterText::tr("<p>All the selected assets from the package were successfully imported.</p>");
	if (imported < 1)
		return PresenterText::tr(
			"<p>No assets were imported from the package due to errors (see the Console for details).</p>");
	return PresenterText::tr(
		"Assets from the package were imported. Some of the assets were skipped due to errors (see the Console "
		"for details).");
}

} // namespace

std::shared_ptr<tbb::ProgressiveJob> make_importer_job(as::AssetManager *assetManager, std::shared_ptr<Package> package,
	std::function<void(bool success, int imported, int plugins)> completion, const Orvanta::Vector<int> &assets,
	const Orvanta::Vector<int> &files)
{
	PackageImporter importer(assetManager ? assetManager->getAssetStorageState() : as::AssetStorageState(),
		fs::getProjectPath());
	auto job = std::make_shared<tbb::ProgressiveJob>(
		std::make_unique<PackageImporterWorker>(std::move(importer), std::move(package), assets, files));
	tbb::ProgressiveJob *raw = job.get();
	QObject::connect(raw, &tbb::QJob::done, raw, [raw, assetManager, completion] {
		int imported = 0;
		int plugins = 0;
		const std::unique_ptr<PackageImporterWorker> worker =
			raw->isSuccess() ? raw->takeWorkerAs<PackageImporterWorker>() : nullptr;
		const bool success = worker != nullptr;
		if (success)
		{
			register_imported(assetManager, worker->result());
			imported = worker->result().files.size();
			plugins = worker->result().plugins;
		}
		if (completion)
			completion(success, imported, plugins);
	});
	return job;
}

void import_selected_assets(as::AssetManager *assetManager, QWidget *parent, std::shared_ptr<Package> package,
	const Orvanta::Vector<int> &assets, const Orvanta::Vector<int> &files, std::function<void()> closeEditor)
{
	bool success = false;
	int imported = 0;
	int plugins = 0;
	auto job = make_importer_job(
		assetManager, std::move(package),
		[&](bool ok, int count, int libraries) {
			success = ok;
			imported = count;
			plugins = libraries;
		},
		assets, files);
	bool watcherOff = false;
	// The run's own writes must not reach the asset manager through its watcher: they are
	// registered at the end, with the GUIDs the package brought.
	const core::JobRun run = core::runJobBehindDialog(PresenterText::tr("Importing Package"),
		PresenterText::tr(
			"Copying assets to your project. Please wait.\nThis process may take some time depending on the package "
			"size."),
		parent, std::move(job),
		[&]
		{
			if (assetManager)
				assetManager->deactivateFileSystemWatcher();
			watcherOff = true;
		});
	if (!run.shown)
	{
		// The import window is gone by now: say why nothing happened rather than nothing at all.
		Dialogs::warning(parent, PresenterText::tr("Package Import"),
			PresenterText::tr(
				"The package was not imported because another long operation is running. Open the package again "
				"when it has finished."));
		return;
	}
	if (watcherOff && assetManager)
		assetManager->activateFileSystemWatcher();

	report_import_outcome(parent, success, run.cancelled, imported, assets.size(), plugins, closeEditor);
}

void report_import_outcome(QWidget *parent, bool success, bool cancelled, int imported, int chosen, int plugins,
	const std::function<void()> &closeEditor)
{
	QString message = import_outcome_message(success, cancelled, imported, chosen);
	if (message.isEmpty())
		return;
	const QString title = PresenterText::tr("Package Import");
	if (!success || plugins < 1)
	{
		Dialogs::information(parent, title, message);
		return;
	}
	message += PresenterText::tr(
		"<p>Your package seems to contain a plugin for OrvantaEditor, to ensure its proper operation the "
		"Editor should be restarted.</p>");
	const int answer = Dialogs::ask(parent, QMessageBox::Information, title, message,
		{PresenterText::tr("I Will Close Editor Later"), PresenterText::tr("Close Editor Now")}, 0, -1);
	if (answer == 1 && closeEditor)
		closeEditor();
}

} // namespace pkg

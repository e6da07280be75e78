#include <zedaraveri/deps/DependenciesWalkerWorker.h>

#include <zedaraveri/core/ProgressListener.h>

#include <QCoreApplication>

namespace deps
{

DependenciesWalkerWorker::DependenciesWalkerWorker(DependenciesWalker walker)
	: walker_(std::move(walker))
{
}

DependenciesWalkerWorker::DependenciesWalkerWorker(DependenciesWalker walker, Orvanta::Vector<Orvanta::OGUID> assets)
	: walker_(std::move(walker)), allAssets_(false), assets_(std::move(assets))
{
}

DependenciesWalkerWorker::~DependenciesWalkerWorker() = default;

bool DependenciesWalkerWorker::runWork(core::ProgressListener *listener)
{
	files_.clear();
	scans_.reset();
	listener->setDescription(QCoreApplication::translate("deps::DependenciesWalkerWorker", "Looking for asset dependencies."));
	// One report per thousandth keeps a large project from flooding the GUI thread with progress
	// signals; the cancel flag is still read for every file.
	int lastPermille = -1;
	const auto progress = [listener, &lastPermille](int total, int done) {
		const int permille = int(qint64(done) * 1000 / total);
		if (permille == lastPermille)
			return !listener->isInterrupted();
		lastPermille = permille;
		return listener->setValue(total, done);
	};
	Orvanta::Vector<FileDependencies> files =
		allAssets_ ? walker_.runAllAssets(progress) : walker_.runAssets(assets_, progress);
	if (walker_.wasInterrupted() || listener->isInterrupted())
		return false;
	files_ = std::move(files);
	scans_ = walker_.takeScans();
	return true;
}

Orvanta::Vector<FileDependencies> DependenciesWalkerWorker::takeFiles()
{
	Orvanta::Vector<FileDependencies> files = std::move(files_);
	files_.clear();
	return files;
}

std::shared_ptr<const FileScanCache> DependenciesWalkerWorker::takeScans()
{
	std::shared_ptr<const FileScanCache> scans = std::move(scans_);
	scans_.reset();
	return scans;
}

} // namespace deps

#pragma once

#include <zedaraveri/deps/DependenciesWalker.h>
#include <zedaraveri/tbb/ProgressiveWorker.h>

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <memory>

namespace deps
{

// A dependency walk as the work of a tbb::ProgressiveJob: progress goes to the job's listener as
// (files, files done), a cancel stops the walk between files and between blocks of a large file.
// The records are taken back with takeFiles() once the job is done.
class DependenciesWalkerWorker : public tbb::ProgressiveWorker
{
public:
	// Walks every file of the walker's project.
	explicit DependenciesWalkerWorker(DependenciesWalker walker);
	// Walks the files of these assets only.
	DependenciesWalkerWorker(DependenciesWalker walker, Orvanta::Vector<Orvanta::OGUID> assets);
	~DependenciesWalkerWorker() override;

	// False when cancelled; nothing is kept then.
	bool runWork(core::ProgressListener *listener) override;

	Orvanta::Vector<FileDependencies> takeFiles();
	std::shared_ptr<const FileScanCache> takeScans();

private:
	DependenciesWalker walker_;
	bool allAssets_ = true;
	Orvanta::Vector<Orvanta::OGUID> assets_;
	Orvanta::Vector<FileDependencies> files_;
	std::shared_ptr<const FileScanCache> scans_;
};

} // namespace deps

#include "cleaner/model/DirsDependenciesWalkerWorker.h"

#include <zedaraveri/deps/DependenciesWalkerWorker.h>

// STUB: replaced by the real worker.
namespace cleaner
{

DirsDependenciesWalkerWorker::DirsDependenciesWalkerWorker(std::unique_ptr<deps::DependenciesWalkerWorker> walker,
	Orvanta::Vector<as::FileInfo> dirs, Orvanta::String target_dir)
	: target_dir_(std::move(target_dir)), dirs_(std::move(dirs)), walker_(std::move(walker))
{
}

DirsDependenciesWalkerWorker::~DirsDependenciesWalkerWorker() = default;

bool DirsDependenciesWalkerWorker::runWork(core::ProgressListener *)
{
	return false;
}

DirsDependenciesWalkerWorker::Result DirsDependenciesWalkerWorker::take_result()
{
	return {};
}

} // namespace cleaner

#pragma once

#include <zedaraveri/as/FileInfo.h>
#include <zedaraveri/deps/FileDependencies.h>
#include <zedaraveri/tbb/ProgressiveWorker.h>

#include <Orvanta/String.h>
#include <Orvanta/Vector.h>

#include <memory>

namespace deps
{
class DependenciesWalkerWorker;
}

namespace cleaner
{

// The work behind "Unused Assets": the dependency walk over every asset, then the search for empty
// folders among the project's folders (within target_dir when one is set). Runs on a queue thread;
// the result is taken back on the GUI thread once the job is done.
class DirsDependenciesWalkerWorker : public tbb::ProgressiveWorker
{
public:
	struct Result
	{
		Orvanta::Vector<deps::FileDependencies> files;
		Orvanta::Vector<Orvanta::String> empty_dirs;
	};

	DirsDependenciesWalkerWorker(std::unique_ptr<deps::DependenciesWalkerWorker> walker,
		Orvanta::Vector<as::FileInfo> dirs, Orvanta::String target_dir);
	~DirsDependenciesWalkerWorker() override;

	// False when the walk failed or was cancelled; the empty folders are then left as they were.
	bool runWork(core::ProgressListener *listener) override;
	Result take_result();

private:
	Orvanta::String target_dir_;
	Orvanta::Vector<as::FileInfo> dirs_;
	std::unique_ptr<deps::DependenciesWalkerWorker> walker_;
	Orvanta::Vector<Orvanta::String> empty_dirs_;
};

} // namespace cleaner

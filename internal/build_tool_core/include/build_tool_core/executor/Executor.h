#pragma once

#include <build_tool_core/combiner/CollisionChooser.h>
#include <build_tool_core/executor/ActionCombiner.h>
#include <build_tool_core/pipeline/FilesCopier.h>
#include <build_tool_core/pipeline/FilesSource.h>

#include <memory>
#include <vector>

namespace build
{

using FilesSourceList = std::vector<std::unique_ptr<FilesSource>>;

// One build: the pre-actions, the combined source and the copier, run on one scale of 100
// (pre-actions 0-20, collection 20-55, copying 55-99, 100 at the end), then the post operations.
class Executor
{
public:
	Executor(std::unique_ptr<PreAction> action, std::unique_ptr<FilesSource> source,
		std::unique_ptr<FilesCopier> copier);
	// Destroys the copier, then the source, then the pre-action.
	~Executor();

	Executor(const Executor &) = delete;
	Executor &operator=(const Executor &) = delete;

	// Once per executor, on the build's thread. The post operations run whatever the outcome; only a
	// complete build reports 100 of 100.
	bool run(core::ProgressListener *listener);

	PreAction *action() const { return action_.get(); }
	FilesSource *source() const { return source_.get(); }
	FilesCopier *copier() const { return copier_.get(); }

private:
	std::unique_ptr<PreAction> action_;
	std::unique_ptr<FilesSource> source_;
	std::unique_ptr<FilesCopier> copier_;
};

// Wraps the parts into an executor; nothing (with a critical message) without a copier or without
// a project source. Collisions between user files are asked of `chooser`; without one the first
// file is kept (and logged once).
std::unique_ptr<Executor> make_executor(PreActionList pre_actions, FilesSourceList project_sources,
	FilesSourceList user_sources, std::unique_ptr<FilesCopier> copier, CollisionChooser chooser = CollisionChooser());

} // namespace build

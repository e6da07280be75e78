#pragma once

#include <build_tool_core/EngineInfo.h>
#include <build_tool_core/ProjectInfo.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/executor/ActionCombiner.h>
#include <build_tool_core/executor/Executor.h>
#include <build_tool_core/pipeline/FilesCopierFactoryInterface.h>
#include <build_tool_core/pipeline/FilesSourceFactoryInterface.h>
#include <build_tool_core/pipeline/PreActionFactoryInterface.h>

#include <memory>
#include <vector>

namespace build
{

// The parts one build is made of, as the factories made them.
struct BuildParts
{
	PreActionList pre_actions;
	FilesSourceList project_sources;
	FilesSourceList user_sources;
	std::unique_ptr<FilesCopier> copier;
};

// Assembles one build from factories. It keeps its own copies of the options and of the engine and
// project information, so later edits in the window do not reach the build.
class ExecutorBuilder
{
public:
	// `options` are prepared for the build: their path is the output folder, ending with "/".
	ExecutorBuilder(const UserOptions &options, const EngineInfo &engine_info, const ProjectInfo *project);
	~ExecutorBuilder();

	void add_pre_action_factory(std::shared_ptr<PreActionFactoryInterface> factory);
	void add_files_source_factory(std::shared_ptr<FilesSourceFactoryInterface> factory);
	void add_user_files_source_factory(std::shared_ptr<FilesSourceFactoryInterface> factory);
	// Replaces any earlier copier factory.
	void set_files_copier_factory(std::shared_ptr<FilesCopierFactoryInterface> factory);

	// Asks every factory once, in registration order, on the GUI thread; the pre-actions come back
	// sorted by priority, highest first, equal priorities in registration order.
	BuildParts create_parts() const;

	const UserOptions &options() const { return options_; }
	const EngineInfo &engine_info() const { return engine_info_; }
	const ProjectInfo *project() const { return has_project_ ? &project_ : nullptr; }
	const std::vector<std::shared_ptr<PreActionFactoryInterface>> &pre_action_factories() const { return pre_action_factories_; }
	const std::vector<std::shared_ptr<FilesSourceFactoryInterface>> &source_factories() const { return source_factories_; }
	const std::vector<std::shared_ptr<FilesSourceFactoryInterface>> &user_source_factories() const { return user_source_factories_; }
	const std::shared_ptr<FilesCopierFactoryInterface> &copier_factory() const { return copier_factory_; }

private:
	UserOptions options_;
	EngineInfo engine_info_;
	ProjectInfo project_;
	bool has_project_ = false;
	std::vector<std::shared_ptr<PreActionFactoryInterface>> pre_action_factories_;
	std::vector<std::shared_ptr<FilesSourceFactoryInterface>> source_factories_;
	std::vector<std::shared_ptr<FilesSourceFactoryInterface>> user_source_factories_;
	std::shared_ptr<FilesCopierFactoryInterface> copier_factory_;
};

// A builder with the build tool's own factories registered: the output folder remover, the shader
// precompiler, the engine, plugin and sound sources, the user files source and the copier.
std::unique_ptr<ExecutorBuilder> make_executor_builder(const UserOptions &options, const EngineInfo &engine_info,
	const ProjectInfo *project);

} // namespace build

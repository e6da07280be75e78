#include <build_tool_core/executor/ExecutorBuilder.h>

#include <build_tool_core/RequiredBinaries.h>
#include <build_tool_core/SdkCheck.h>
#include <build_tool_core/pipeline/BuildEnvironment.h>
#include <build_tool_core/pipeline/BuildPaths.h>

#include <algorithm>

namespace build
{

ExecutorBuilder::ExecutorBuilder(const UserOptions &options, const EngineInfo &engine_info, const ProjectInfo *project)
	: options_(options)
	, engine_info_(engine_info)
	, has_project_(project != nullptr)
{
	if (project)
		project_ = *project;
}

ExecutorBuilder::~ExecutorBuilder() = default;

void ExecutorBuilder::add_pre_action_factory(std::shared_ptr<PreActionFactoryInterface> factory)
{
	pre_action_factories_.push_back(std::move(factory));
}

void ExecutorBuilder::add_files_source_factory(std::shared_ptr<FilesSourceFactoryInterface> factory)
{
	source_factories_.push_back(std::move(factory));
}

void ExecutorBuilder::add_user_files_source_factory(std::shared_ptr<FilesSourceFactoryInterface> factory)
{
	user_source_factories_.push_back(std::move(factory));
}

void ExecutorBuilder::set_files_copier_factory(std::shared_ptr<FilesCopierFactoryInterface> factory)
{
	copier_factory_ = std::move(factory);
}

BuildParts ExecutorBuilder::create_parts() const
{
	const bool sdk_usable = has_project_ && check_sdk(project_.sdk_path, project_.edition, options_.os);
	const BuildPaths paths = make_build_paths(engine_info_, sdk_usable ? &project_ : nullptr);
	const RequiredBinaries binaries = required_binaries(options_.config, options_.binary, sdk_usable);
	const BuildEnvironment env{options_, paths, binaries, has_project_ ? &project_ : nullptr};

	BuildParts parts;
	for (const auto &factory : pre_action_factories_)
		if (factory)
			if (auto action = factory->create(env))
				parts.pre_actions.push_back(std::move(action));
	for (const auto &factory : source_factories_)
		if (factory)
			if (auto source = factory->create(env))
				parts.project_sources.push_back(std::move(source));
	for (const auto &factory : user_source_factories_)
		if (factory)
			if (auto source = factory->create(env))
				parts.user_sources.push_back(std::move(source));
	// A missing copier factory is reported by make_executor as a missing copier.
	if (copier_factory_)
		parts.copier = copier_factory_->create(env);

	std::stable_sort(parts.pre_actions.begin(), parts.pre_actions.end(),
		[](const std::unique_ptr<PreAction> &a, const std::unique_ptr<PreAction> &b) {
			return a->priority() > b->priority();
		});
	return parts;
}

} // namespace build

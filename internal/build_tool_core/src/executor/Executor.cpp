#include <build_tool_core/executor/Executor.h>

#include <build_tool_core/combiner/SourceCombiner.h>
#include <build_tool_core/executor/PostProcessingHandler.h>
#include <build_tool_core/executor/ProgressRepeater.h>

#include <QCoreApplication>

namespace build
{

Executor::Executor(std::unique_ptr<PreAction> action, std::unique_ptr<FilesSource> source,
	std::unique_ptr<FilesCopier> copier)
	: action_(std::move(action))
	, source_(std::move(source))
	, copier_(std::move(copier))
{
}

Executor::~Executor()
{
	copier_.reset();
	source_.reset();
	action_.reset();
}

bool Executor::run(core::ProgressListener *listener)
{
	PostProcessingHandler handler;
	ProgressRepeater repeater(listener, 100, 20, 0);

	bool success = action_->run(&repeater, &handler);
	if (success)
	{
		repeater.setBase(20);
		repeater.setSpan(35);
		FileList list;
		success = source_->collect(&repeater, &handler, list);
		if (success)
		{
			repeater.setBase(55);
			repeater.setSpan(44);
			success = copier_->copy(list, &repeater, &handler);
			if (success)
				repeater.setBase(99);
		}
	}

	listener->setDescription(QCoreApplication::translate("Executor", "Post-processing..."));
	handler.run_all();

	if (!success)
		return false;
	return listener->setValue(100, 100);
}

std::unique_ptr<Executor> make_executor(PreActionList pre_actions, FilesSourceList project_sources,
	FilesSourceList user_sources, std::unique_ptr<FilesCopier> copier, CollisionChooser chooser)
{
	if (!copier)
	{
		qCritical("[Build Tool] Can't create Executor (no FilesCopier found).");
		return nullptr;
	}
	if (project_sources.empty())
	{
		qCritical("[Build Tool] Can't create Executor (no FilesSource found).");
		return nullptr;
	}
	auto action = std::make_unique<ActionCombiner>(std::move(pre_actions));
	auto source = std::make_unique<SourceCombiner>(std::move(project_sources), std::move(user_sources), std::move(chooser));
	return std::make_unique<Executor>(std::move(action), std::move(source), std::move(copier));
}

} // namespace build

#include <build_tool_core/executor/PostProcessingHandler.h>

#include <QtGlobal>

#include <exception>

namespace build
{

PostProcessingHandler::PostProcessingHandler() = default;

PostProcessingHandler::~PostProcessingHandler() = default;

void PostProcessingHandler::push(std::function<void()> operation)
{
	operations_.push_back(std::move(operation));
}

void PostProcessingHandler::run_all()
{
	std::vector<std::function<void()>> operations;
	operations.swap(operations_);
	for (auto it = operations.rbegin(); it != operations.rend(); ++it)
	{
		if (!*it)
			continue;
		try
		{
			(*it)();
		}
		catch (const std::exception &error)
		{
			qCritical("[Build Tool] A post-build operation failed (%s).", error.what());
		}
		catch (...)
		{
			qCritical("[Build Tool] A post-build operation failed.");
		}
	}
}

} // namespace build

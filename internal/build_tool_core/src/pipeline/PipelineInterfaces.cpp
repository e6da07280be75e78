#include <build_tool_core/pipeline/ExeProviderSource.h>
#include <build_tool_core/pipeline/FilesCopier.h>
#include <build_tool_core/pipeline/FilesCopierFactoryInterface.h>
#include <build_tool_core/pipeline/FilesSource.h>
#include <build_tool_core/pipeline/FilesSourceFactoryInterface.h>
#include <build_tool_core/pipeline/PostOperationQueue.h>
#include <build_tool_core/pipeline/PreAction.h>
#include <build_tool_core/pipeline/PreActionFactoryInterface.h>

namespace build
{

// The interfaces' destructors live here so that their vtables are emitted once.
PostOperationQueue::~PostOperationQueue() = default;

PreAction::~PreAction() = default;

int PreAction::priority() const
{
	return 0;
}

FilesSource::~FilesSource() = default;
ExeProviderSource::~ExeProviderSource() = default;
FilesCopier::~FilesCopier() = default;
PreActionFactoryInterface::~PreActionFactoryInterface() = default;
FilesSourceFactoryInterface::~FilesSourceFactoryInterface() = default;
FilesCopierFactoryInterface::~FilesCopierFactoryInterface() = default;

} // namespace build

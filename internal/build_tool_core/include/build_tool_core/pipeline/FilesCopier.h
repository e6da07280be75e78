#pragma once

#include <build_tool_core/pipeline/FileEntry.h>

namespace core
{
class ProgressListener;
}

namespace build
{

class PostOperationQueue;

// The one writer of a build: every entry's source goes to the output folder under its target.
class FilesCopier
{
public:
	virtual ~FilesCopier();
	virtual bool copy(const FileList &list, core::ProgressListener *listener, PostOperationQueue *queue) = 0;
};

} // namespace build

#pragma once

#include <build_tool_core/pipeline/FileEntry.h>

namespace core
{
class ProgressListener;
}

namespace build
{

class PostOperationQueue;

// Produces files of the build, on the build's thread. It appends to `out` (never clears it) and
// usually ends by reporting 1 of 1 and returning what that report gave. A failure logs its own
// critical "[Build Tool] ..." line and returns false, which stops the build.
class FilesSource
{
public:
	virtual ~FilesSource();
	virtual bool collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out) = 0;
};

} // namespace build

#pragma once

namespace core
{
class ProgressListener;
}

namespace tbb
{

// The work a tbb::ProgressiveJob runs: one call of runWork on the job's thread, reporting to the
// listener and stopping when it says so. The order of the operations is part of the library's
// binary interface.
class ProgressiveWorker
{
public:
	virtual ~ProgressiveWorker();
	// True for success. The listener is valid for the length of the call only.
	virtual bool runWork(core::ProgressListener *listener) = 0;
};

} // namespace tbb

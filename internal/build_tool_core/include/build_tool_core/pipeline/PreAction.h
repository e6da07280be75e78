#pragma once

namespace core
{
class ProgressListener;
}

namespace build
{

class PostOperationQueue;

// A step run before any file is collected, on the build's thread. A failure logs its own critical
// "[Build Tool] ..." line and returns false, which stops the build; what it pushed still runs.
class PreAction
{
public:
	virtual ~PreAction();
	// Higher runs earlier; equal priorities keep their registration order.
	virtual int priority() const;
	virtual bool run(core::ProgressListener *listener, PostOperationQueue *queue) = 0;
};

} // namespace build

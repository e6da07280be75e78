#pragma once

#include <functional>

namespace build
{

// Operations that run once the build ended, whatever its outcome, last pushed first: the undo of
// a part's temporary changes (resuming the editor, removing temporary files).
class PostOperationQueue
{
public:
	virtual ~PostOperationQueue();
	virtual void push(std::function<void()> operation) = 0;
};

} // namespace build

#include <zedaraveri/tbb/ProgressiveWorker.h>

namespace tbb
{

ProgressiveWorker::~ProgressiveWorker() = default;

} // namespace tbb

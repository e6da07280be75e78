#include <zedaraveri/tbb/JobInterface.h>

namespace tbb
{

JobInterface::~JobInterface() = default;

} // namespace tbb

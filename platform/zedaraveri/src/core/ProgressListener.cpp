#include <zedaraveri/core/ProgressListener.h>

namespace core
{

ProgressListener::~ProgressListener() = default;

} // namespace core

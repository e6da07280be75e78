#include <zedaraveri/core/TimerInterface.h>

namespace core
{

TimerInterface::~TimerInterface() = default;

} // namespace core

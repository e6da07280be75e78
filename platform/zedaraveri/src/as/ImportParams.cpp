#include <zedaraveri/as/ImportParams.h>

namespace as
{

ImportParams::~ImportParams() = default;

} // namespace as

#include <zedaraveri/undo/Action.h>

namespace OrvantaEditor
{

Action::~Action() = default;

} // namespace OrvantaEditor

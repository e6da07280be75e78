#pragma once

#include <zedaraveri/core/DisableCopyMove.h>

#include <Qt>

namespace core
{

// Shows a cursor over the whole application for one scope (a wait cursor over a long step); the
// cursor before it comes back when the scope ends, also through an early return.
class OverrideCursor : DisableCopyMove
{
public:
	explicit OverrideCursor(Qt::CursorShape shape);
	~OverrideCursor();
};

} // namespace core

#pragma once

namespace Orvanta
{

// Forgets the lines other threads logged that no frame has handed out yet (engine shutdown).
void dropPendingConsoleOutput();

} // namespace Orvanta

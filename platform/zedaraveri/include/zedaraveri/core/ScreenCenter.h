#pragma once

class QWidget;

namespace core
{

// Centres window on the screen that shows anchor's window (the primary screen without an anchor).
void moveToScreenCenter(const QWidget *anchor, QWidget *window);

} // namespace core

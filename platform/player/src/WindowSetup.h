#pragma once

class QWidget;

namespace player
{

struct PlayerOptions;

// Title and icon from the boot configuration; size, borders and full screen from the command line,
// else from the boot configuration's video keys. Shows the window.
void setupWindow(QWidget &window, const PlayerOptions &options);

} // namespace player

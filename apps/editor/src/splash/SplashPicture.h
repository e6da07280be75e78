#pragma once

#include <QImage>

namespace OrvantaEditor
{

// The splash's picture is decoded on a helper thread from the moment the application exists, so
// that the decode overlaps the set-up before the splash instead of adding to it.
void start_reading_splash_picture();

// The picture read ahead, waiting for its read to end; read here and now when none was started.
// Each read ahead is taken once.
QImage take_splash_picture();

} // namespace OrvantaEditor

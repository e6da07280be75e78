#pragma once

#include "PictureReadAhead.h"

namespace OrvantaEditor
{

// The pictures the start shows first. Both are read ahead from the moment the application exists, while
// the GUI thread registers the fonts and builds the style and the splash.
PictureReadAhead &splash_picture();
PictureReadAhead &editor_icon();

} // namespace OrvantaEditor

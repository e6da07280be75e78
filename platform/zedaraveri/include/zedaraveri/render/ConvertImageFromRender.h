#pragma once

#include <Orvanta/Image.h>

// Prepares a picture read back from a render target for saving or showing: row 0 becomes the top
// row. A read-back gives the bottom row first unless the renderer says its transfers come flipped
// (Orvanta::Render::isFlipped), so the rows are turned then; otherwise the picture stays as it is.
void convertImageFromRender(Orvanta::Image &image);

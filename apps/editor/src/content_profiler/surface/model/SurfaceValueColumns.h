#pragma once

#include "content_profiler/surface/model/SurfaceItem.h"

#include <Orvanta/Vector.h>

#include <functional>

namespace prof
{

using SurfaceValueFunction = std::function<double(const SurfaceItem &)>;

// The figure a value column sizes the treemap's rectangles by (3 "Mesh Instances" to 14 "Max
// Parent", 24 "VRAM Size" to 28 "Sum Dips"); empty for any other column.
SurfaceValueFunction value_function(int column);
bool is_value_column(int column);

// The value columns meaningful in a location (1 "From Viewport", 2 "From World"), in column order.
// Chosen by column index and location mask, never by title: the titles are translated.
Orvanta::Vector<int> value_columns(int location);
// The same over given location masks, one per column (prof::Item::column_locations()).
Orvanta::Vector<int> value_columns(int location, const Orvanta::Vector<int> &column_locations);

} // namespace prof

#include "content_profiler/surface/model/SurfaceValueColumns.h"

#include "content_profiler/surface/model/Item.h"

#include <cstdint>

namespace prof
{

namespace
{

// Counts and sizes as their own signedness; "Disk Size" is read as unsigned like the other sizes.
double of(int value)
{
	return static_cast<double>(value);
}

double of(int64_t value)
{
	return static_cast<double>(value);
}

double of(uint64_t value)
{
	return static_cast<double>(value);
}

} // namespace

SurfaceValueFunction value_function(int column)
{
	switch (column)
	{
	case 3: return [](const SurfaceItem &s) { return of(s.mesh_instances); };
	case 4: return [](const SurfaceItem &s) { return of(s.polygons_per_surface); };
	case 5: return [](const SurfaceItem &s) { return of(s.viewport_polygons); };
	case 6: return [](const SurfaceItem &s) { return of(s.shadow_polygons); };
	case 7: return [](const SurfaceItem &s) { return of(s.reflection_polygons); };
	case 8: return [](const SurfaceItem &s) { return of(s.sum_polygons); };
	case 9: return [](const SurfaceItem &s) { return s.min_visibility; };
	case 10: return [](const SurfaceItem &s) { return s.max_visibility; };
	case 11: return [](const SurfaceItem &s) { return s.min_fade; };
	case 12: return [](const SurfaceItem &s) { return s.max_fade; };
	case 13: return [](const SurfaceItem &s) { return of(s.min_parent); };
	case 14: return [](const SurfaceItem &s) { return of(s.max_parent); };
	case 24: return [](const SurfaceItem &s) { return of(s.vram_size); };
	case 25: return [](const SurfaceItem &s) { return of(s.ram_size); };
	case 26: return [](const SurfaceItem &s) { return of(static_cast<uint64_t>(s.disk_size)); };
	case 27: return [](const SurfaceItem &s) { return of(s.dips); };
	case 28: return [](const SurfaceItem &s) { return of(s.sum_dips); };
	default: return {};
	}
}

bool is_value_column(int column)
{
	return (column >= 3 && column <= 14) || (column >= 24 && column <= 28);
}

Orvanta::Vector<int> value_columns(int location)
{
	return value_columns(location, Item::column_locations());
}

Orvanta::Vector<int> value_columns(int location, const Orvanta::Vector<int> &column_locations)
{
	Orvanta::Vector<int> columns;
	for (int column = 2; column < column_locations.size(); ++column)
		if (is_value_column(column) && (column_locations[column] & location) != 0)
			columns.append(column);
	return columns;
}

} // namespace prof

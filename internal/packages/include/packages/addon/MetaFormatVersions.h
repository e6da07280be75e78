#pragma once

#include <Orvanta/Vector.h>

#include <cstdint>

namespace pkg::addon
{

// One editor version and the meta format number it writes.
struct MetaFormatVersion
{
	const char *editor_version;
	int32_t number;
};

// The number for editor_version in a table of rows (any order; sorted here by key bytes). An invalid
// table gives 0: no rows, an empty or null key, equal keys, a number 0, equal numbers, or a number
// below the one of the row before it in key order.
int32_t lookup_meta_format_version(Orvanta::Vector<MetaFormatVersion> rows, const char *editor_version);

} // namespace pkg::addon

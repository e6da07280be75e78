#pragma once

#include <packages/addon/Meta.h>

#include <cstdint>

namespace core
{
class TreeModel;
}

namespace pkg::addon
{

class IconProvier;

// An entry the manager read and found in the project; only these are shown and counted.
bool is_shown(const Meta::Entry &entry);

// Refills the model with the add-on's shown entries under their folders: in each folder its
// subfolders in the order an entry first needed them, then its files in the order of the entries.
void build_file_hierarchy(core::TreeModel &model, const Meta &meta, IconProvier *icons);

// The recorded sizes of the shown entries; 64 bits, as many 32-bit sizes overflow 32 bits together.
int64_t shown_size(const Meta &meta);

} // namespace pkg::addon

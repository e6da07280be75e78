#pragma once

#include <Orvanta/OGUID.h>

#include <QString>

namespace as
{
class AssetManager;
}

namespace cleaner
{

// Whether the cleaner may offer the asset for deletion: inside target_dir (any folder when empty),
// not SDK content nor in a system folder, writable, and not of the type the cleaner never touches.
bool may_list_unused(const as::AssetManager &assets, const QString &target_dir, const Orvanta::OGUID &guid);

} // namespace cleaner

#pragma once

#include <Orvanta/OGUID.h>

#include <QString>

namespace build
{

// A GUID the options name (start world, banner, icon) as a build carries it: empty stays empty, a
// runtime stands for its asset, and a GUID whose file does not exist becomes empty.
Orvanta::OGUID resolve_startup_guid(const Orvanta::OGUID &guid);

// The data-relative path of a resolved GUID ("textures/icon.png"); "" for the empty GUID or when
// the file system only knows it as a GUID path.
QString startup_data_path(const Orvanta::OGUID &resolved);

} // namespace build

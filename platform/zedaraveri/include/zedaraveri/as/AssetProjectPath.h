#pragma once

#include <Orvanta/OGUID.h>

#include <QString>

namespace as
{

// The path of an asset, or of the asset a runtime belongs to, relative to the data folder; the
// engine's virtual path for files of mounted packages and extra folders; "" for a GUID nobody knows.
QString projectRelativePath(const Orvanta::OGUID &guid);

} // namespace as

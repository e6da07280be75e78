#pragma once

#include <Orvanta/String.h>

namespace Orvanta
{

// A material's albedo texels per unit of UV area: the texture's pixel count times the product of
// its "uv_scale" (each inherited through "parent" when unset; scale 1 by default). 0 when it has no
// albedo texture or the texture is no texture file. Reads only the texture's header where it is a
// file of its own.
double readMaterialTexelScale(const String &path);

} // namespace Orvanta

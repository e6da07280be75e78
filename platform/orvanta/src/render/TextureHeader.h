#pragma once

#include <Orvanta/String.h>

#include <cstddef>
#include <string>

namespace Orvanta
{

// Every version of a texture's header fits.
const size_t TEXTURE_HEADER_BYTES = 64;

// The first bytes of a texture by any engine path, without decoding it. A texture inside a package
// has no file of its own and is read whole, within a texture's limit. False when it cannot be read.
bool readTextureStart(const String &path, std::string &bytes);

} // namespace Orvanta

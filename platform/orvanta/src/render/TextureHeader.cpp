#include "TextureHeader.h"

#include <Orvanta/FileSystem.h>
#include <Orvanta/ReadLimits.h>

#include "../FileReader.h"

namespace Orvanta
{

bool readTextureStart(const String &path, std::string &bytes)
{
	const String absolute = FileSystem::getAbsolutePath(path.get());
	if (!absolute.empty() && readFileStart(absolute, TEXTURE_HEADER_BYTES, bytes, nullptr))
		return true;
	String reason;
	return ReadLimits::readFile(path.get(), ReadLimits::TEXTURE, bytes, &reason);
}

} // namespace Orvanta

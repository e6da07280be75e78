#include <zedaraveri/deps/GuidResolver.h>

#include <Orvanta/FileSystem.h>

namespace deps
{

bool GuidResolver::resolves(const Orvanta::OGUID &guid) const
{
	if (guid.isEmpty())
		return false;
	return state_.hasRuntimeOrFile(guid) || Orvanta::FileSystem::isFileExist(guid);
}

} // namespace deps

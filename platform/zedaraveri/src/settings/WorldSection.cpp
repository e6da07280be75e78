#include <zedaraveri/settings/WorldSection.h>

WorldSection::WorldSection(ConfigFile *file)
	: followSelection_(file, QStringLiteral("World/follow_selection"))
{
}

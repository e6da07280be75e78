#include <zedaraveri/settings/TextureProfilerSection.h>

TextureProfilerSection::TextureProfilerSection(ConfigFile *file)
	: geometry_(file, QStringLiteral("TextureProfiler/geometry"))
	, location_(file, QStringLiteral("TextureProfiler/location"))
	, displayCore_(file, QStringLiteral("TextureProfiler/display_core"))
{
}

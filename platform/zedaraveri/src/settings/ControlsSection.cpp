#include <zedaraveri/settings/ControlsSection.h>

ControlsSection::ControlsSection(ConfigFile *file)
	: autoPreset_(file, QStringLiteral("Controls/auto_preset"))
	, preset_(file, QStringLiteral("Controls/preset"))
	, customBindings_(file, QStringLiteral("Controls/custom_bindings"))
{
}

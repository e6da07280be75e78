#include <zedaraveri/settings/PreviewSection.h>

PreviewSection::PreviewSection(ConfigFile *file)
	: autoRotate_(file, QStringLiteral("Preview/auto_rotate"))
	, showGrid_(file, QStringLiteral("Preview/show_grid"))
	, view_(file, QStringLiteral("Preview/view"))
{
}

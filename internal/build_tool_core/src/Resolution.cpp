#include <build_tool_core/Resolution.h>

namespace build
{

bool Resolution::is_valid() const
{
	return size.width() > 0 && size.height() > 0 && aspect.width() > 0 && aspect.height() > 0;
}

QString Resolution::display_format()
{
	return QStringLiteral("%1x%2 [%3:%4]");
}

QString Resolution::display_text() const
{
	return display_format().arg(size.width()).arg(size.height()).arg(aspect.width()).arg(aspect.height());
}

QVector<Resolution> default_resolutions()
{
	static const ResolutionGroup groups[] = {
		{QSize(16, 9), {960, 1024, 1280, 1366, 1600, 1920, 2560, 3840}},
		{QSize(16, 10), {960, 1024, 1280, 1440, 1680, 1920, 2560}},
		{QSize(4, 3), {800, 1024, 1280, 1600, 2048}},
		{QSize(5, 4), {2560}},
	};
	QVector<Resolution> presets;
	for (const ResolutionGroup &group : groups)
	{
		for (int width : group.widths)
			presets.append({QSize(width, group.aspect.height() * width / group.aspect.width()), group.aspect});
	}
	presets += default_21_9_resolutions();
	return presets;
}

QVector<Resolution> default_21_9_resolutions()
{
	return {{QSize(2560, 1080), QSize(21, 9)}, {QSize(3440, 1440), QSize(21, 9)}};
}

} // namespace build

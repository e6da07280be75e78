#include "EditorOptions.h"

namespace OrvantaEditor
{

namespace
{

const QLatin1String full_memory_option("editor_dump_full_process_memory");
const QLatin1String crash_dump_option("editor_crash_dump_file_path");

QString without_leading_dashes(const QString &entry)
{
	int start = 0;
	while (start < entry.size() && entry.at(start) == QLatin1Char('-'))
		++start;
	return entry.mid(start);
}

bool is_full_memory_value(const QString &value)
{
	return value == QLatin1String("1") || value == QLatin1String("true") || value == QLatin1String("TRUE");
}

} // namespace

EditorOptions scan_editor_options(const QStringList &arguments)
{
	EditorOptions options;
	for (int i = 1; i < arguments.size(); ++i)
	{
		const QString &entry = arguments.at(i);
		if (!entry.startsWith(QLatin1Char('-')))
			continue;
		const QString name = without_leading_dashes(entry);
		if (name != full_memory_option && name != crash_dump_option)
			continue;

		const bool has_value = i + 1 < arguments.size() && !arguments.at(i + 1).startsWith(QLatin1Char('-'));
		if (!has_value)
		{
			options.warnings.append(QStringLiteral("The option \"%1\" has no value and is ignored.").arg(entry));
			continue;
		}
		const QString &value = arguments.at(++i);
		if (name == full_memory_option)
			options.full_memory_dumps = is_full_memory_value(value);
		else
			options.crash_dump_file_path = value;
	}
	return options;
}

} // namespace OrvantaEditor

#include "PlayerOptions.h"

namespace player
{

namespace
{

// The launcher's options the player reads, and those it takes without use: it has one renderer
// and no sound, so the back-end choices and the video debug level change nothing.
enum class Option
{
	DataPath,
	EngineLog,
	ConsoleCommand,
	WindowSize,
	Fullscreen,
	Borders,
	Ignored,
};

struct KnownOption
{
	const char *name;
	Option option;
	int values;
};

const KnownOption known_options[] = {
	{"data_path", Option::DataPath, 1},
	{"engine_log", Option::EngineLog, 1},
	{"console_command", Option::ConsoleCommand, 1},
	{"main_window_size", Option::WindowSize, 2},
	{"main_window_fullscreen", Option::Fullscreen, 1},
	{"main_window_borders", Option::Borders, 1},
	{"main_window_fullscreen_display_mode", Option::Ignored, 1},
	{"video_app", Option::Ignored, 1},
	{"sound_app", Option::Ignored, 1},
	{"vr_app", Option::Ignored, 1},
	{"video_debug", Option::Ignored, 1},
};

bool isOption(const QString &arg)
{
	return arg.startsWith(QLatin1Char('-')) && arg.size() > 1;
}

QString optionName(const QString &arg)
{
	int start = 0;
	while (start < arg.size() && arg[start] == QLatin1Char('-'))
		++start;
	return arg.mid(start);
}

const KnownOption *findOption(const QString &name)
{
	for (const KnownOption &known : known_options)
		if (name == QLatin1String(known.name))
			return &known;
	return nullptr;
}

// 0 or 1; -1 for anything else.
int parseSwitch(const QString &text)
{
	if (text == QLatin1String("0"))
		return 0;
	if (text == QLatin1String("1"))
		return 1;
	return -1;
}

int parsePositive(const QString &text)
{
	bool ok = false;
	const int value = text.toInt(&ok);
	return ok && value > 0 ? value : -1;
}

void addUnknown(PlayerOptions &options, const QString &text)
{
	if (!options.unknown.contains(text))
		options.unknown.append(text);
}

} // namespace

PlayerOptions PlayerOptions::parse(const QStringList &args)
{
	PlayerOptions options;
	for (int i = 0; i < args.size(); ++i)
	{
		const QString &arg = args[i];
		if (!isOption(arg))
		{
			addUnknown(options, arg);
			continue;
		}
		const QString name = optionName(arg);
		if (name == QLatin1String("auto_quit"))
		{
			// "-auto_quit" alone, or with the engine's number ("-auto_quit 0" turns it off).
			options.auto_quit = true;
			if (i + 1 < args.size() && !isOption(args[i + 1]))
			{
				bool ok = false;
				const int value = args[i + 1].toInt(&ok);
				if (ok)
				{
					options.auto_quit = value != 0;
					++i;
				}
			}
			continue;
		}
		const KnownOption *known = findOption(name);
		if (!known)
		{
			// Its values go with it, so one unknown option makes one line.
			QString text = arg;
			while (i + 1 < args.size() && !isOption(args[i + 1]))
				text += QLatin1Char(' ') + args[++i];
			addUnknown(options, text);
			continue;
		}
		QStringList values;
		while (values.size() < known->values && i + 1 < args.size() && !isOption(args[i + 1]))
			values.append(args[++i]);
		if (values.size() < known->values)
		{
			options.problems.append(QStringLiteral("option %1 needs %2 value(s), ignored").arg(arg).arg(known->values));
			continue;
		}
		switch (known->option)
		{
		case Option::DataPath: options.data_path = values[0]; break;
		case Option::EngineLog: options.engine_log = values[0]; break;
		case Option::ConsoleCommand: options.console_commands.append(values[0]); break;
		case Option::WindowSize:
		{
			const int width = parsePositive(values[0]);
			const int height = parsePositive(values[1]);
			if (width > 0 && height > 0)
				options.window_size = limitWindowSize(QSize(width, height),
					QStringLiteral("option %1 %2").arg(arg, values.join(QLatin1Char(' '))), options.problems);
			else
				options.problems.append(QStringLiteral("option %1 needs two positive numbers, not \"%2\", ignored")
											.arg(arg, values.join(QLatin1Char(' '))));
			break;
		}
		case Option::Fullscreen:
		case Option::Borders:
		{
			const int value = parseSwitch(values[0]);
			if (value < 0)
				options.problems.append(QStringLiteral("option %1 needs 0 or 1, not \"%2\", ignored").arg(arg, values[0]));
			else if (known->option == Option::Fullscreen)
				options.fullscreen = value;
			else
				options.borders = value;
			break;
		}
		case Option::Ignored: break;
		}
	}
	return options;
}

QSize limitWindowSize(const QSize &size, const QString &origin, QStringList &problems)
{
	const QSize limited = size.boundedTo(QSize(MAX_WINDOW_SIDE, MAX_WINDOW_SIDE));
	if (limited != size)
	{
		problems.append(QStringLiteral("%1: a window side is at most %2 pixels, %3x%4 used")
							.arg(origin)
							.arg(MAX_WINDOW_SIDE)
							.arg(limited.width())
							.arg(limited.height()));
	}
	return limited;
}

QSize chooseWindowSize(const QSize &command_line, const QSize &boot, QStringList &problems)
{
	if (command_line.width() > 0 && command_line.height() > 0)
		return limitWindowSize(command_line, QStringLiteral("option -main_window_size"), problems);
	if (boot.width() > 0 && boot.height() > 0)
	{
		return limitWindowSize(boot,
			QStringLiteral("boot configuration video_width %1, video_height %2").arg(boot.width()).arg(boot.height()),
			problems);
	}
	return QSize(1600, 900);
}

} // namespace player

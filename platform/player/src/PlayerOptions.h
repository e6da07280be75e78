#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace player
{

// What the launcher's command line asks of the player. Options start with '-'; each takes a fixed
// number of values, except -auto_quit, whose number is optional.
struct PlayerOptions
{
	// As given: relative to the executable's folder, or absolute. Empty: the engine's default.
	QString data_path;
	QString engine_log;
	QStringList console_commands;
	bool auto_quit = false;
	// Unset (invalid size, -1) unless the command line gives them.
	QSize window_size;
	int fullscreen = -1;
	int borders = -1;
	// Every argument the player does not understand, each once, in order.
	QStringList unknown;
	// Options given without a usable value, as messages.
	QStringList problems;

	// args without the program's name.
	static PlayerOptions parse(const QStringList &args);
};

// The largest window side the player opens: its picture must fit in memory.
constexpr int MAX_WINDOW_SIDE = 16384;

// size with each side cut to MAX_WINDOW_SIDE; a cut adds a problem naming where the size came from.
QSize limitWindowSize(const QSize &size, const QString &origin, QStringList &problems);

// The window's size: the command line's, else the boot configuration's, else 1600x900; a side
// above MAX_WINDOW_SIDE is cut, with a problem.
QSize chooseWindowSize(const QSize &command_line, const QSize &boot, QStringList &problems);

} // namespace player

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

} // namespace player

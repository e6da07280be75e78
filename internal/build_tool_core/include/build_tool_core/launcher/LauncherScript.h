#pragma once

#include <build_tool_core/CoreEnums.h>

#include <QString>
#include <QStringList>

namespace build
{

// One argument for a POSIX shell command line: simple arguments as they are, any other in single
// quotes (a quote inside as '\'').
QString quote_sh_argument(const QString &argument);
// One argument for a cmd.exe line with delayed expansion on: simple arguments as they are, any other
// in double quotes, with " doubled, % as %% and ! as ^!.
QString quote_cmd_argument(const QString &argument);

// The command line part of a launcher script: each argument after a blank, quoted for the system.
QString script_command_line(System system, const QStringList &arguments);

// The launcher script that starts <bin_dir>/<executable name> with the arguments; LF line ends.
// Empty, with a critical message, for a system that has no script.
QByteArray launcher_script_text(System system, const QString &bin_dir, const QString &executable_path,
	const QStringList &arguments);

} // namespace build

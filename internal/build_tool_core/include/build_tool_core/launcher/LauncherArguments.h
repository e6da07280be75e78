#pragma once

#include <build_tool_core/CoreEnums.h>
#include <build_tool_core/LauncherParameter.h>
#include <build_tool_core/Resolution.h>

#include <Orvanta/OGUID.h>

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

namespace build
{

class UserOptions;
struct BuildPaths;

// The built application's command line: what every launch gets, and the choices the launcher
// offers the end user.
struct LauncherArguments
{
	QStringList fixed_args;
	QVector<LauncherParameter> params;
};

LauncherArguments make_launcher_parameters(const UserOptions &options, const BuildPaths &paths);

// The data folder as seen from the binaries folder: "../" per "/" in bin_dir, then data_dir.
QString launcher_data_path(const BuildPaths &paths);
QStringList launcher_fixed_args(VideoAPI api, const Orvanta::OGUID &world, const QString &arguments,
	const QString &data_path);
QVector<LauncherParameter> launcher_parameters(const UserOptions &options);

// world_load "<data-relative path without extension>"; empty without a readable path, and for a
// path holding a double quote, which the console could not read back.
QString world_load_command(const Orvanta::OGUID &world);

LauncherParameter vr_mode_parameter(const QList<VRMode> &modes);
LauncherParameter resolution_parameter(const QVector<Resolution> &resolutions, qint32 selected, bool fullscreen);
LauncherParameter fullscreen_parameter(FullscreenMode mode);
LauncherParameter video_debug_parameter(VideoDebug level);

// The parameters' current arguments first, then the fixed ones.
QStringList convertToArgs(const LauncherArguments &arguments);

// "BorderlessWindow" -> "Borderless Window": a key name as words.
QString title_from_key(const QString &key);

} // namespace build

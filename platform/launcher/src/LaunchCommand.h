#pragma once

#include "LauncherConfig.h"

#include <QString>
#include <QStringList>

namespace launcher
{

// The arguments of the chosen parameters, in order, then the fixed ones. A parameter whose
// arguments are all empty adds nothing; a value out of range adds nothing.
QStringList command_arguments(const LauncherConfig &config);

// The application to start: the executable of the configuration's binary kind (Release, Development,
// Debug), else the first one named; relative paths are taken from the launcher's folder. Empty when
// the configuration names none.
QString application_path(const LauncherConfig &config, const QString &launcher_folder);

// The configuration beside a launcher executable: "<launcher file>.lconfig".
QString config_path_for(const QString &launcher_file);

// Starts the application on its own, from its folder, with the arguments as they are (no shell).
bool start_application(const QString &program, const QStringList &arguments, QString *error);

} // namespace launcher

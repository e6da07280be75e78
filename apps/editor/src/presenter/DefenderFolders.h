#pragma once

#include <QStringList>

namespace OrvantaEditor
{

// The folders the editor reads at start-up, for the virus-scanner advisor: the project's folder,
// the data folder unless it lies inside the project's folder, then each mount's folder in order.
QStringList defender_folders(const QString &project_file_path, const QString &data_path, const QStringList &mount_paths);

} // namespace OrvantaEditor

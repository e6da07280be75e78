#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The engine's two base materials of impostors, "core/materials/grass_impostor_base.mat" and
// "core/materials/billboards_impostor_base.mat" (Materials::findManualMaterial finds them by the names
// "Orvanta::grass_impostor_base", ...), as the sample project ships them: tests of the tools that copy
// them put them into a project of their own.
namespace ImpostorBaseMaterials
{

// Data-relative paths of both files.
QStringList paths();
// The file of one of them by its base name ("grass_impostor_base"); its slots, states and parameters.
QByteArray content(const QString &baseName);
// Writes both files under a data folder (their folder made when missing), each atomically; false with
// the reason when one cannot be written.
bool write(const QString &dataFolder, QString *error = nullptr);

} // namespace ImpostorBaseMaterials

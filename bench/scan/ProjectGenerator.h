#pragma once

#include <QByteArray>
#include <QString>

namespace as
{
struct MetaData;
}

// Writes a project of count small asset files into dataFolder, in the project's own formats
// (docs/FORMATS.md): materials, properties, nodes, tracks, meshes, worlds, material graphs, texts
// and, one in ten, a 4x4 PNG texture; 100 files to a folder, two folder levels. The folder must be
// new or empty, so nothing the user made is overwritten; false with the reason in error otherwise.
bool generateProject(const QString &dataFolder, int count, QString *error = nullptr);

// The folder of file `index` in such a project: 100 files to a folder, two levels ("d00/e07").
QString generatedFolder(const QString &root, int index);

// Writes a new file (never an existing one); false with the reason in error otherwise.
bool writeNewFile(const QString &path, const QByteArray &data, QString *error = nullptr);

// Writes a new asset file `relative` under dataFolder and its sidecar beside it, neither existing before.
bool writeNewAsset(const QString &dataFolder, const QString &relative, const QByteArray &text,
	const as::MetaData &meta, QString *error = nullptr);

// A 4x4 PNG image: an asset with a runtime to make, at almost no cost.
QByteArray tinyPng();

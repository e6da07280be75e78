#pragma once

#include <QString>

// A project holding one large world, written into a new or empty project folder:
//
//   data/world_open.world   `nodes` mesh nodes on a grid, each naming one of the meshes and one of
//                           the materials in turn
//   data/materials/         `materials` materials, each naming its own 256x256 PNG texture's
//                           runtime (the textures in data/textures/)
//   data/meshes/            20 meshes of 512 triangles
//
// Every asset comes with its sidecar, as a project taken from version control does, but with no
// runtimes, no scan index and no thumbnails: what the editor makes the first time it opens it.
bool generateWorldProject(const QString &projectFolder, int nodes, int materials, QString *error = nullptr);

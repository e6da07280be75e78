#pragma once

#include <Orvanta/OGUID.h>

#include <QString>

// A project for the build's content collection, written into a new or empty project folder:
//
//   data/       count assets in blocks of ten, 100 to a folder (../scan/ProjectGenerator.h), with
//               their sidecars: a world (a track in every other block) whose nodes name the
//               block's meshes, materials and node files; two node files, two meshes, two
//               materials naming the block's textures' runtimes (the second inheriting the
//               first), a property naming a material, and two PNG textures whose runtimes the
//               first scan makes; also the boot configurations configs/default.boot (the
//               game's) and configs/editor.boot (the editor's) and a core/ script
//   source/     one .cpp and one .h per folder of assets, code naming some of the assets that no
//               world reaches by quoted virtual path ("d00/e03/f313.mesh")
//   names.txt   the virtual paths of the assets no root reaches: what a build looks for in source/
//
// With the build's default wildcards (worlds, tracks, properties and core/ are roots) the worlds'
// blocks are wholly used; in the other blocks the node files and meshes are not, and no
// texture's own file is.
bool generateContentProject(const QString &projectFolder, int count, QString *error = nullptr);

// Asset i's GUID, and the GUID of texture i's runtime.
Orvanta::OGUID contentAssetGuid(int i);
Orvanta::OGUID contentRuntimeGuid(int i);

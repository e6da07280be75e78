#pragma once

#include "TempFolder.h"

#include <QString>

// A build's data folder in small: a boot configuration with a title, a world of three nodes (a
// dummy holding two red cubes) and the cube's mesh and material, named by path.
namespace player_fixture
{

const char *const title = "Fixture Game";
const char *const world = "worlds/start.world";
const int world_nodes = 3;

// Writes the data files under `folder` (relative to the temporary folder).
void writeData(const TempFolder &temp, const QString &folder);
// Packs every file under `from` into `<to>/data.ovk`; false when the archive cannot be written.
bool packData(const TempFolder &temp, const QString &from, const QString &to);

} // namespace player_fixture

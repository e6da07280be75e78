#pragma once

#include <zedaraveri/as_ui/AssetsMimeDataHandler.h>

#include <Orvanta/OGUID.h>

#include <QVector>

namespace randomizer
{

// Whether a drop holds an asset the node list takes: a node, a mesh or a model.
bool acceptsDrop(const QVector<AssetsMimeDataHandler::DraggedAsset> &assets);

// The GUIDs of the rows a drop adds, each an asset's first runtime: the node assets first, then
// the meshes, then the models, each kind in drop order. An asset without runtimes adds no row.
QVector<Orvanta::OGUID> rowsForDrop(const QVector<AssetsMimeDataHandler::DraggedAsset> &assets);

} // namespace randomizer

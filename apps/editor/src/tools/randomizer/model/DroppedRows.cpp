#include "tools/randomizer/model/DroppedRows.h"

#include <zedaraveri/as/AssetType.h>

namespace randomizer
{

namespace
{

const int ROW_TYPES[] = {as::ASSET_TYPE_NODE, as::ASSET_TYPE_MESH, as::ASSET_TYPE_MODEL};

} // namespace

bool acceptsDrop(const QVector<AssetsMimeDataHandler::DraggedAsset> &assets)
{
	for (const AssetsMimeDataHandler::DraggedAsset &asset : assets)
		for (int type : ROW_TYPES)
			if (asset.type == type)
				return true;
	return false;
}

QVector<Orvanta::OGUID> rowsForDrop(const QVector<AssetsMimeDataHandler::DraggedAsset> &assets)
{
	QVector<Orvanta::OGUID> rows;
	for (int type : ROW_TYPES)
		for (const AssetsMimeDataHandler::DraggedAsset &asset : assets)
			if (asset.type == type && !asset.runtimes.isEmpty())
				rows.append(asset.runtimes.first());
	return rows;
}

} // namespace randomizer

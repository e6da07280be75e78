#pragma once

#include <Orvanta/OGUID.h>

#include <QString>
#include <QVector>

class QMimeData;

namespace as
{
class Asset;
}

// The drag data of assets dragged out of the asset browser: each asset's GUID, type and runtimes,
// so that a window it is dropped on needs no asset database to tell what came.
class AssetsMimeDataHandler
{
public:
	struct DraggedAsset
	{
		Orvanta::OGUID guid;
		int type = 0; // as::AssetType
		// The runtime the engine works with first (as::Asset::findWRuntime), then the others.
		QVector<Orvanta::OGUID> runtimes;
	};

	static QString mimeType();

	// New drag data of the assets (null ones left out); the caller owns it.
	static QMimeData *create(const QVector<as::Asset> &assets);
	static QMimeData *create(const QVector<DraggedAsset> &assets);

	// Whether the data carries assets.
	static bool supports(const QMimeData *data);
	// The assets in drag order; empty for other data or a damaged payload.
	static QVector<DraggedAsset> assets(const QMimeData *data);
};

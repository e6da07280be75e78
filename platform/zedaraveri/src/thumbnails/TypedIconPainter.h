#pragma once

#include <QImage>
#include <QString>

// Draws the icon of a kind of file: a sheet with a folded corner, coloured by asset type, with the
// file's extension on it.
class TypedIconPainter
{
public:
	// assetType: an as::AssetType value (0 for a plain file); size: the icon's side in pixels.
	static QImage paint(int assetType, const QString &extension, int size);
};

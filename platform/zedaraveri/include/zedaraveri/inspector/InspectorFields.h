#pragma once

#include <Orvanta/Node.h>
#include <Orvanta/Ptr.h>

#include <QPair>
#include <QString>
#include <QVector>

namespace as
{
class Asset;
class AssetManager;
} // namespace as

namespace depr
{

// The rows a parameters window shows: label and text, in display order.
using InspectorRows = QVector<QPair<QString, QString>>;

// The basic fields of a node or an asset as the parameters window lists them. Pure functions over
// the engine and the asset model, so they are checked without a window.
class InspectorFields
{
public:
	// "Name", "Type", "ID", "Position", "Rotation", "Scale" (from the local transform; rotation in
	// degrees about X, Y, Z), then for meshes "Mesh" and one "Material N" row per surface, named
	// by their asset when the asset manager knows the GUID (the path itself otherwise).
	static InspectorRows forNode(const Orvanta::Ptr<Orvanta::Node> &node, const as::AssetManager *assets);
	// "Name", "Type", "Path", "GUID", then one "Runtime N" row per runtime.
	static InspectorRows forAsset(const as::Asset &asset);

	// A number as the window shows it: six significant digits, no "-0".
	static QString formatNumber(double value);
	// Three numbers as the window shows them ("1, 2.5, -3").
	static QString formatVector(double x, double y, double z);
	// The asset name for a "guid://..." path; the path itself when it names no known asset.
	static QString assetName(const QString &path, const as::AssetManager *assets);
};

} // namespace depr

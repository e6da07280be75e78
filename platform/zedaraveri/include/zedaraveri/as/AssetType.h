#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace as
{

// The kinds of asset the editor knows. The numbers are stored in sidecars, the scan index and tool
// settings, so they never change; new kinds get new numbers.
enum AssetType
{
	ASSET_TYPE_UNKNOWN = 0,
	ASSET_TYPE_NODE = 1,
	ASSET_TYPE_MESH = 2,
	ASSET_TYPE_MESH_ANIMATION = 3,
	ASSET_TYPE_MATERIAL = 4,
	ASSET_TYPE_PROPERTY = 5,
	ASSET_TYPE_TEXTURE = 6,
	ASSET_TYPE_MODEL = 7,
	ASSET_TYPE_LANDSCAPE_LAYER_MAP = 8,
	ASSET_TYPE_SOUND = 9,
	ASSET_TYPE_TRACK = 10,
	ASSET_TYPE_FONT = 11,
	ASSET_TYPE_VIDEO = 12,
	ASSET_TYPE_SPLINE_GRAPH = 13,
	ASSET_TYPE_RENDER_SETTINGS = 14,
	ASSET_TYPE_SOUND_SETTINGS = 15,
	ASSET_TYPE_PHYSICS_SETTINGS = 16,
	ASSET_TYPE_CURVE = 17,
	ASSET_TYPE_WORLD = 18,
	ASSET_TYPE_SHADER = 19,
	ASSET_TYPE_TEXT = 20,
	ASSET_TYPE_SCRIPT = 21,
	ASSET_TYPE_CSHARP_COMPONENT = 22,
	ASSET_TYPE_PHYSICS_MATERIAL = 23,
	ASSET_TYPE_CSHARP_PLAY_PRESET = 24,
	ASSET_TYPE_PACKAGE = 25,
	ASSET_TYPE_MATERIAL_GRAPH = 26,
	ASSET_TYPE_MATERIAL_SUBGRAPH = 27,
	ASSET_TYPE_COUNT = 28,
};

// What a runtime file holds, as the engine loads it.
enum RuntimeType
{
	RUNTIME_TYPE_NONE = 0,
	RUNTIME_TYPE_MESH = 1,
	RUNTIME_TYPE_ANIMATION = 2,
	RUNTIME_TYPE_TEXTURE = 3,
	RUNTIME_TYPE_MATERIAL = 4,
	RUNTIME_TYPE_NODE = 5,
	RUNTIME_TYPE_WORLD = 6,
	RUNTIME_TYPE_PROPERTY = 7,
	RUNTIME_TYPE_TRACK = 8,
	RUNTIME_TYPE_SOUND = 9,
	RUNTIME_TYPE_FONT = 10,
	RUNTIME_TYPE_VIDEO = 11,
	RUNTIME_TYPE_SETTINGS = 12,
	RUNTIME_TYPE_SCRIPT = 13,
	RUNTIME_TYPE_FILE = 14,
};

// Display name of a type ("Texture"); "Unknown" for a number outside the enumeration.
QString typeToPrettyString(int type);

// The lower-case extensions (without the dot) files of the type are recognised by, in a fixed order.
QStringList getRegisteredExtensions(AssetType type);
// Every registered extension of every type, in type order.
QStringList getRegisteredExtensions();
// Extensions that are assets (text configs) only inside the data folder's "configs" folder.
QStringList getAllowedExtensionsForConfigsDirectory();

// The type of a file from its path relative to the data folder ("configs/x.boot" counts as text);
// ASSET_TYPE_UNKNOWN for a plain file.
AssetType typeFromRelativePath(const QString &relativePath);
// The asset type a runtime of this type belongs to; ASSET_TYPE_UNKNOWN when none fits.
AssetType typeFromRuntimeType(int runtimeType);
// The runtime type of the asset file itself, as the engine loads it.
RuntimeType sourceRuntimeType(AssetType type);
// Types whose assets may stand in for an asset of this type when links are replaced; the type itself first.
QVector<int> getAssetTypesForReplacing(int type);

} // namespace as

#include <zedaraveri/as/AssetType.h>

#include <QHash>

namespace as
{

namespace
{

struct TypeEntry
{
	const char *name;
	QStringList extensions;
	RuntimeType source;
};

const TypeEntry &entry(int type)
{
	static const TypeEntry entries[ASSET_TYPE_COUNT] = {
		{"Unknown", {}, RUNTIME_TYPE_NONE},
		{"Node", {"node"}, RUNTIME_TYPE_NODE},
		{"Mesh", {"mesh"}, RUNTIME_TYPE_MESH},
		{"Mesh Animation", {"anim"}, RUNTIME_TYPE_ANIMATION},
		{"Material", {"mat"}, RUNTIME_TYPE_MATERIAL},
		{"Property", {"prop"}, RUNTIME_TYPE_PROPERTY},
		{"Texture", {"png", "jpg", "jpeg", "tga", "bmp", "tif", "tiff", "psd", "hdr", "dds", "texture"}, RUNTIME_TYPE_FILE},
		{"Model", {"obj"}, RUNTIME_TYPE_FILE},
		{"Landscape Layer Map", {"lmap"}, RUNTIME_TYPE_FILE},
		{"Sound", {"wav", "ogg", "mp3", "flac"}, RUNTIME_TYPE_SOUND},
		{"Track", {"track"}, RUNTIME_TYPE_TRACK},
		{"Font", {"ttf", "otf"}, RUNTIME_TYPE_FONT},
		{"Video", {"ogv", "webm"}, RUNTIME_TYPE_VIDEO},
		{"Spline Graph", {"spl"}, RUNTIME_TYPE_FILE},
		{"Render Settings", {"render"}, RUNTIME_TYPE_SETTINGS},
		{"Sound Settings", {"sound"}, RUNTIME_TYPE_SETTINGS},
		{"Physics Settings", {"physics"}, RUNTIME_TYPE_SETTINGS},
		{"Curve", {"curve"}, RUNTIME_TYPE_FILE},
		{"World", {"world"}, RUNTIME_TYPE_WORLD},
		{"Shader", {"shader", "hlsl", "glsl"}, RUNTIME_TYPE_FILE},
		{"Text", {"txt", "md", "json", "xml", "csv"}, RUNTIME_TYPE_FILE},
		{"Script", {"osc"}, RUNTIME_TYPE_SCRIPT},
		{"C# Component", {"cs"}, RUNTIME_TYPE_FILE},
		{"Physics Material", {"physmat"}, RUNTIME_TYPE_FILE},
		{"C# Play Preset", {"csplay"}, RUNTIME_TYPE_FILE},
		{"Package", {"opackage"}, RUNTIME_TYPE_FILE},
		{"Material Graph", {"mgraph"}, RUNTIME_TYPE_FILE},
		{"Material Subgraph", {"msubgraph"}, RUNTIME_TYPE_FILE},
	};
	return entries[type >= 0 && type < ASSET_TYPE_COUNT ? type : 0];
}

const QHash<QString, AssetType> &typesByExtension()
{
	static const QHash<QString, AssetType> table = [] {
		QHash<QString, AssetType> result;
		for (int type = 1; type < ASSET_TYPE_COUNT; ++type)
			for (const QString &extension : entry(type).extensions)
				result.insert(extension, AssetType(type));
		return result;
	}();
	return table;
}

QString lowerExtension(const QString &path)
{
	const int slash = path.lastIndexOf(QLatin1Char('/'));
	const int dot = path.lastIndexOf(QLatin1Char('.'));
	// A leading dot names a hidden file, not an extension.
	if (dot <= slash + 1)
		return QString();
	return path.mid(dot + 1).toLower();
}

} // namespace

QString typeToPrettyString(int type)
{
	return QString::fromLatin1(entry(type).name);
}

QStringList getRegisteredExtensions(AssetType type)
{
	return entry(type).extensions;
}

QStringList getRegisteredExtensions()
{
	QStringList result;
	for (int type = 1; type < ASSET_TYPE_COUNT; ++type)
		result += entry(type).extensions;
	return result;
}

QStringList getAllowedExtensionsForConfigsDirectory()
{
	return {QStringLiteral("boot"), QStringLiteral("input"), QStringLiteral("cfg")};
}

AssetType typeFromRelativePath(const QString &relativePath)
{
	const QString extension = lowerExtension(relativePath);
	if (extension.isEmpty())
		return ASSET_TYPE_UNKNOWN;
	const AssetType type = typesByExtension().value(extension, ASSET_TYPE_UNKNOWN);
	if (type != ASSET_TYPE_UNKNOWN)
		return type;
	if (relativePath.startsWith(QLatin1String("configs/")) && getAllowedExtensionsForConfigsDirectory().contains(extension))
		return ASSET_TYPE_TEXT;
	return ASSET_TYPE_UNKNOWN;
}

AssetType typeFromRuntimeType(int runtimeType)
{
	switch (runtimeType)
	{
	case RUNTIME_TYPE_MESH: return ASSET_TYPE_MESH;
	case RUNTIME_TYPE_ANIMATION: return ASSET_TYPE_MESH_ANIMATION;
	case RUNTIME_TYPE_TEXTURE: return ASSET_TYPE_TEXTURE;
	case RUNTIME_TYPE_MATERIAL: return ASSET_TYPE_MATERIAL;
	case RUNTIME_TYPE_NODE: return ASSET_TYPE_NODE;
	case RUNTIME_TYPE_WORLD: return ASSET_TYPE_WORLD;
	case RUNTIME_TYPE_PROPERTY: return ASSET_TYPE_PROPERTY;
	case RUNTIME_TYPE_TRACK: return ASSET_TYPE_TRACK;
	case RUNTIME_TYPE_SOUND: return ASSET_TYPE_SOUND;
	case RUNTIME_TYPE_FONT: return ASSET_TYPE_FONT;
	case RUNTIME_TYPE_VIDEO: return ASSET_TYPE_VIDEO;
	case RUNTIME_TYPE_SCRIPT: return ASSET_TYPE_SCRIPT;
	default: return ASSET_TYPE_UNKNOWN;
	}
}

RuntimeType sourceRuntimeType(AssetType type)
{
	return entry(type).source;
}

QVector<int> getAssetTypesForReplacing(int type)
{
	switch (type)
	{
	case ASSET_TYPE_MATERIAL: return {ASSET_TYPE_MATERIAL, ASSET_TYPE_MATERIAL_GRAPH};
	case ASSET_TYPE_MATERIAL_GRAPH: return {ASSET_TYPE_MATERIAL_GRAPH, ASSET_TYPE_MATERIAL};
	case ASSET_TYPE_MESH: return {ASSET_TYPE_MESH, ASSET_TYPE_MODEL};
	case ASSET_TYPE_MODEL: return {ASSET_TYPE_MODEL, ASSET_TYPE_MESH};
	case ASSET_TYPE_NODE: return {ASSET_TYPE_NODE, ASSET_TYPE_MESH, ASSET_TYPE_MODEL};
	default: return {type};
	}
}

} // namespace as

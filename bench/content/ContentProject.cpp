#include "ContentProject.h"

#include "ProjectGenerator.h"

#include <zedaraveri/as/MetaFile.h>

#include <QDir>

namespace
{

enum Slot
{
	WORLD = 0, // a track in odd blocks
	NODE_A = 1,
	NODE_B = 2,
	MESH_A = 3,
	MESH_B = 4,
	MATERIAL_A = 5,
	MATERIAL_B = 6,
	PROPERTY = 7,
	TEXTURE_A = 8,
	TEXTURE_B = 9,
};

bool worldBlock(int i)
{
	return i / 10 % 2 == 0;
}

QByteArray ref(const Orvanta::OGUID &guid)
{
	return "\"guid://" + QByteArray(guid.makeString().get()) + "\"";
}

// The asset in the same block as i at the given slot.
int at(int i, Slot slot)
{
	return i - i % 10 + slot;
}

const char *extension(int i)
{
	static const char *const extensions[] = {"world", "node", "node", "mesh", "mesh", "mat", "mat", "prop", "png", "png"};
	return i % 10 == WORLD && !worldBlock(i) ? "track" : extensions[i % 10];
}

int assetType(int i)
{
	static const int types[] = {as::ASSET_TYPE_WORLD, as::ASSET_TYPE_NODE, as::ASSET_TYPE_NODE, as::ASSET_TYPE_MESH,
		as::ASSET_TYPE_MESH, as::ASSET_TYPE_MATERIAL, as::ASSET_TYPE_MATERIAL, as::ASSET_TYPE_PROPERTY,
		as::ASSET_TYPE_TEXTURE, as::ASSET_TYPE_TEXTURE};
	return i % 10 == WORLD && !worldBlock(i) ? int(as::ASSET_TYPE_TRACK) : types[i % 10];
}

// Nothing reaches it from the default roots (see the header).
bool unused(int i)
{
	const int slot = i % 10;
	return slot == TEXTURE_A || slot == TEXTURE_B || (!worldBlock(i) && slot >= NODE_A && slot <= MESH_B);
}

const QByteArray identity = "[1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]";

QByteArray meshNode(int id, const QByteArray &name, int i, Slot mesh, Slot material)
{
	return "{\"id\": " + QByteArray::number(id) + ", \"name\": \"" + name + "\", \"type\": \"mesh\", \"mesh\": "
		+ ref(contentAssetGuid(at(i, mesh))) + ", \"materials\": [" + ref(contentAssetGuid(at(i, material)))
		+ "], \"transform\": " + identity + "}";
}

QByteArray assetText(int i)
{
	const QByteArray name = "f" + QByteArray::number(i);
	switch (i % 10)
	{
	case WORLD:
		if (!worldBlock(i))
			return "{\"format\": 1, \"duration\": 1, \"fps\": 30, \"tracks\": []}\n";
		return "{\"format\": 1, \"nodes\": [" + meshNode(1, "a", i, MESH_A, MATERIAL_A) + ", "
			+ meshNode(2, "b", i, MESH_B, MATERIAL_B) + ", {\"id\": 3, \"name\": \"c\", \"type\": \"dummy\", \"nodes\": ["
			+ ref(contentAssetGuid(at(i, NODE_A))) + ", " + ref(contentAssetGuid(at(i, NODE_B)))
			+ "], \"transform\": " + identity + "}]}\n";
	case NODE_A:
		return "{\"format\": 1, \"nodes\": [" + meshNode(0, name, i, MESH_A, MATERIAL_A) + "]}\n";
	case NODE_B:
		return "{\"format\": 1, \"nodes\": [" + meshNode(0, name, i, MESH_B, MATERIAL_B) + "]}\n";
	case MESH_A:
	case MESH_B:
		return "{\"format\": 1, \"name\": \"" + name + "\", \"vertices\": [0, 0, 0, 1, 0, 0, 0, 1, 0], \"normals\": "
			"[0, 0, 1, 0, 0, 1, 0, 0, 1], \"uvs\": [0, 0, 1, 0, 0, 1], \"indices\": [0, 1, 2], "
			"\"surfaces\": [{\"name\": \"surface\", \"first\": 0, \"count\": 3}]}\n";
	case MATERIAL_A:
		return "{\"format\": 1, \"name\": \"" + name + "\", \"textures\": {\"albedo\": "
			+ ref(contentRuntimeGuid(at(i, TEXTURE_A))) + "}, \"parameters\": {\"uv_scale\": [1, 1]}}\n";
	case MATERIAL_B:
		return "{\"format\": 1, \"name\": \"" + name + "\", \"parent\": " + ref(contentAssetGuid(at(i, MATERIAL_A)))
			+ ", \"textures\": {\"albedo\": " + ref(contentRuntimeGuid(at(i, TEXTURE_B))) + "}}\n";
	case PROPERTY:
		return "{\"format\": 1, \"name\": \"" + name + "\", \"parameters\": {\"density\": " + QByteArray::number(i % 200)
			+ ", \"material\": " + ref(contentAssetGuid(at(i, MATERIAL_B))) + "}}\n";
	default:
		return tinyPng();
	}
}

as::MetaData sidecar(int i)
{
	as::MetaData meta;
	meta.guid = contentAssetGuid(i);
	meta.type = assetType(i);
	if (meta.type == as::ASSET_TYPE_TEXTURE)
	{
		as::MetaRuntime runtime;
		runtime.guid = contentRuntimeGuid(i);
		runtime.type = as::RUNTIME_TYPE_TEXTURE;
		runtime.primary = true;
		runtime.extension = QStringLiteral("texture");
		runtime.name = QStringLiteral("f%1.png (texture)").arg(i);
		meta.runtimes.append(runtime);
	}
	return meta;
}

QString virtualPath(const QString &data, int i)
{
	return QStringLiteral("%1/f%2.%3").arg(generatedFolder(data, i).mid(data.size() + 1)).arg(i).arg(QLatin1String(extension(i)));
}

// Code of the size a game's source file has, quoting the names given and other strings besides.
QByteArray sourceText(int first, const QStringList &names)
{
	QByteArray text = "#include \"game/Assets.h\"\n\nnamespace game\n{\n\n";
	for (int line = 0; line < 40; ++line)
		text += "void step" + QByteArray::number(first + line) + "(Context &context)\n{\n\tcontext.log(\"step %d of %s\", "
			+ QByteArray::number(line) + ", \"block\");\n\tcontext.advance(" + QByteArray::number(line * 3) + ");\n}\n\n";
	for (const QString &name : names)
		text += "const char *const asset_" + QByteArray::number(first++) + " = \"" + name.toUtf8() + "\";\n";
	return text + "\n} // namespace game\n";
}

bool makeFolder(const QString &folder, QString *error)
{
	if (QDir().mkpath(folder))
		return true;
	if (error)
		*error = QStringLiteral("Cannot make folder %1.").arg(folder);
	return false;
}

} // namespace

Orvanta::OGUID contentAssetGuid(int i)
{
	return Orvanta::OGUID(0xc0de0000u, 2u, 0u, 0u, uint32_t(i) + 1u);
}

Orvanta::OGUID contentRuntimeGuid(int i)
{
	return Orvanta::OGUID(0xc0de0000u, 3u, 0u, 0u, uint32_t(i) + 1u);
}

bool generateContentProject(const QString &projectFolder, int count, QString *error)
{
	const QDir project(projectFolder);
	if (project.exists() && !project.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
	{
		if (error)
			*error = QStringLiteral("The folder %1 is not empty: nothing was written.").arg(projectFolder);
		return false;
	}
	const QString root = QDir::cleanPath(project.absolutePath());
	const QString data = root + QStringLiteral("/data");
	const QString source = root + QStringLiteral("/source");
	if (!makeFolder(data + QStringLiteral("/configs"), error) || !makeFolder(data + QStringLiteral("/core"), error))
		return false;
	as::MetaData boot;
	boot.guid = Orvanta::OGUID(0xc0de0000u, 1u, 0u, 0u, 1u);
	boot.type = as::ASSET_TYPE_TEXT;
	as::MetaData script;
	script.guid = Orvanta::OGUID(0xc0de0000u, 1u, 0u, 0u, 2u);
	script.type = as::ASSET_TYPE_SCRIPT;
	as::MetaData editorBoot = boot;
	editorBoot.guid = Orvanta::OGUID(0xc0de0000u, 1u, 0u, 0u, 3u);
	const QByteArray bootText = "# Orvanta boot configuration\nvideo_width=1280\n";
	if (!writeNewAsset(data, QStringLiteral("configs/default.boot"), bootText, boot, error)
		|| !writeNewAsset(data, QStringLiteral("configs/editor.boot"), bootText, editorBoot, error)
		|| !writeNewAsset(data, QStringLiteral("core/system.osc"), "engine_version_info\n", script, error))
		return false;

	QByteArray names;
	QStringList quoted;
	for (int i = 0; i < count; ++i)
	{
		const QString folder = generatedFolder(data, i);
		if (i % 100 == 0 && !makeFolder(folder, error))
			return false;
		const QString path = virtualPath(data, i);
		if (!writeNewAsset(data, path, assetText(i), sidecar(i), error))
			return false;
		if (unused(i))
			names += path.toUtf8() + '\n';
		// The code names the first texture of every world's block and the first mesh of every other
		// block, none of which a root reaches.
		if ((unused(i) && i % 10 == MESH_A) || i % 20 == TEXTURE_A)
			quoted.append(path);
		if (i % 100 == 99 || i == count - 1)
		{
			const QString code = generatedFolder(source, i);
			if (!makeFolder(QFileInfo(code).path(), error)
				|| !writeNewFile(code + QStringLiteral(".cpp"), sourceText(i - i % 100, quoted.mid(1)), error)
				|| !writeNewFile(code + QStringLiteral(".h"), sourceText(i - i % 100 + 50, quoted.mid(0, 1)), error))
				return false;
			quoted.clear();
		}
	}
	return writeNewFile(root + QStringLiteral("/names.txt"), names, error);
}

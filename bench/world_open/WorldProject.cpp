#include "WorldProject.h"

#include "ProjectGenerator.h"

#include <zedaraveri/as/MetaFile.h>

#include <QBuffer>
#include <QDir>
#include <QImage>

namespace
{

const int MESHES = 20;
const int MESH_GRID = 16; // quads a side: 512 triangles

Orvanta::OGUID worldGuid() { return Orvanta::OGUID(0xc0de0000u, 4u, 0u, 0u, 1u); }
Orvanta::OGUID meshGuid(int i) { return Orvanta::OGUID(0xc0de0000u, 5u, 0u, 0u, uint32_t(i) + 1u); }
Orvanta::OGUID materialGuid(int i) { return Orvanta::OGUID(0xc0de0000u, 6u, 0u, 0u, uint32_t(i) + 1u); }
Orvanta::OGUID textureGuid(int i) { return Orvanta::OGUID(0xc0de0000u, 7u, 0u, 0u, uint32_t(i) + 1u); }
Orvanta::OGUID textureRuntimeGuid(int i) { return Orvanta::OGUID(0xc0de0000u, 8u, 0u, 0u, uint32_t(i) + 1u); }

QByteArray ref(const Orvanta::OGUID &guid)
{
	return "\"guid://" + QByteArray(guid.makeString().get()) + "\"";
}

QByteArray number(double value)
{
	return QByteArray::number(value, 'g', 6);
}

QByteArray meshText(int i)
{
	QByteArray vertices, normals, uvs, indices;
	for (int y = 0; y <= MESH_GRID; ++y)
		for (int x = 0; x <= MESH_GRID; ++x)
		{
			const double u = double(x) / MESH_GRID, v = double(y) / MESH_GRID;
			vertices += number(u - 0.5) + ", " + number(v - 0.5) + ", " + number(0.1 * ((x * (i + 1) + y) % 5)) + ", ";
			normals += "0, 0, 1, ";
			uvs += number(u) + ", " + number(v) + ", ";
		}
	for (int y = 0; y < MESH_GRID; ++y)
		for (int x = 0; x < MESH_GRID; ++x)
		{
			const int a = y * (MESH_GRID + 1) + x, b = a + 1, c = a + MESH_GRID + 1, d = c + 1;
			indices += QByteArray::number(a) + ", " + QByteArray::number(b) + ", " + QByteArray::number(d) + ", "
				+ QByteArray::number(a) + ", " + QByteArray::number(d) + ", " + QByteArray::number(c) + ", ";
		}
	vertices.chop(2);
	normals.chop(2);
	uvs.chop(2);
	indices.chop(2);
	return "{\"format\": 1, \"name\": \"mesh" + QByteArray::number(i) + "\", \"vertices\": [" + vertices
		+ "], \"normals\": [" + normals + "], \"uvs\": [" + uvs + "], \"indices\": [" + indices
		+ "], \"surfaces\": [{\"name\": \"surface\", \"first\": 0, \"count\": "
		+ QByteArray::number(MESH_GRID * MESH_GRID * 6) + "}]}\n";
}

QByteArray texturePng(int i)
{
	QImage image(256, 256, QImage::Format_RGB32);
	for (int y = 0; y < image.height(); ++y)
		for (int x = 0; x < image.width(); ++x)
			image.setPixel(x, y, qRgb((x * (i + 3)) & 255, (y * 7 + i * 11) & 255, ((x ^ y) + i * 29) & 255));
	QBuffer buffer;
	buffer.open(QIODevice::WriteOnly);
	image.save(&buffer, "PNG");
	return buffer.data();
}

QByteArray worldText(int nodes, int materials)
{
	QByteArray text = "{\"format\": 1, \"nodes\": [\n";
	const int side = 50;
	for (int i = 0; i < nodes; ++i)
	{
		const double x = (i % side) * 2.0, y = (i / side) * 2.0;
		text += "{\"id\": " + QByteArray::number(i + 1) + ", \"name\": \"node" + QByteArray::number(i)
			+ "\", \"type\": \"mesh\", \"mesh\": " + ref(meshGuid(i % MESHES)) + ", \"materials\": ["
			+ ref(materialGuid(i % materials)) + "], \"transform\": [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, " + number(x)
			+ ", " + number(y) + ", 0, 1]}" + (i + 1 < nodes ? ",\n" : "\n");
	}
	return text + "]}\n";
}

as::MetaData sidecar(const Orvanta::OGUID &guid, as::AssetType type)
{
	as::MetaData meta;
	meta.guid = guid;
	meta.type = type;
	return meta;
}

} // namespace

bool generateWorldProject(const QString &projectFolder, int nodes, int materials, QString *error)
{
	const QDir project(projectFolder);
	if (project.exists() && !project.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
	{
		if (error)
			*error = QStringLiteral("The folder %1 is not empty: nothing was written.").arg(projectFolder);
		return false;
	}
	const QString data = QDir::cleanPath(project.absolutePath()) + QStringLiteral("/data");
	for (const char *folder : {"materials", "meshes", "textures"})
		if (!QDir().mkpath(data + QLatin1Char('/') + QLatin1String(folder)))
		{
			if (error)
				*error = QStringLiteral("Cannot make folder %1.").arg(data + QLatin1Char('/') + QLatin1String(folder));
			return false;
		}
	for (int i = 0; i < MESHES; ++i)
		if (!writeNewAsset(data, QStringLiteral("meshes/mesh%1.mesh").arg(i), meshText(i), sidecar(meshGuid(i), as::ASSET_TYPE_MESH), error))
			return false;
	for (int i = 0; i < materials; ++i)
	{
		as::MetaData texture = sidecar(textureGuid(i), as::ASSET_TYPE_TEXTURE);
		as::MetaRuntime runtime;
		runtime.guid = textureRuntimeGuid(i);
		runtime.type = as::RUNTIME_TYPE_TEXTURE;
		runtime.primary = true;
		runtime.extension = QStringLiteral("texture");
		runtime.name = QStringLiteral("texture%1.png (texture)").arg(i);
		texture.runtimes.append(runtime);
		const QByteArray material = "{\"format\": 1, \"name\": \"material" + QByteArray::number(i)
			+ "\", \"textures\": {\"albedo\": " + ref(textureRuntimeGuid(i)) + "}, \"parameters\": {\"albedo_color\": ["
			+ number((i % 7) / 6.0) + ", 0.5, 0.25, 1], \"uv_scale\": [1, 1]}}\n";
		if (!writeNewAsset(data, QStringLiteral("textures/texture%1.png").arg(i), texturePng(i), texture, error)
			|| !writeNewAsset(data, QStringLiteral("materials/material%1.mat").arg(i), material,
				sidecar(materialGuid(i), as::ASSET_TYPE_MATERIAL), error))
			return false;
	}
	return writeNewAsset(data, QStringLiteral("world_open.world"), worldText(nodes, materials),
		sidecar(worldGuid(), as::ASSET_TYPE_WORLD), error);
}

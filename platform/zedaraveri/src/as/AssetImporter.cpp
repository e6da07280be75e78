#include "AssetImporter.h"

#include "MeshFromObj.h"

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/FileReader.h>
#include <zedaraveri/as/FileWriter.h>
#include <zedaraveri/as/PngChunkCheck.h>
#include <zedaraveri/as/TextureFile.h>
#include <zedaraveri/as/TextureImportParams.h>
#include <zedaraveri/core/ImageReadContext.h>

#include <Orvanta/Image.h>
#include <Orvanta/Mesh.h>
#include <Orvanta/MeshAnimation.h>
#include <Orvanta/TextureFile.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

namespace as
{

namespace
{

// Types whose files are JSON documents of the editor's own formats.
bool isJsonType(AssetType type)
{
	switch (type)
	{
	case ASSET_TYPE_NODE:
	case ASSET_TYPE_MESH:
	case ASSET_TYPE_MATERIAL:
	case ASSET_TYPE_PROPERTY:
	case ASSET_TYPE_TRACK:
	case ASSET_TYPE_WORLD:
	case ASSET_TYPE_MATERIAL_GRAPH:
	case ASSET_TYPE_MATERIAL_SUBGRAPH:
		return true;
	default:
		return false;
	}
}

QString fileName(const QString &relativePath)
{
	return relativePath.mid(relativePath.lastIndexOf(QLatin1Char('/')) + 1);
}

// The earlier runtime of this role, so its GUID is kept; a fresh GUID for a first import.
MetaRuntime reuse(const QVector<MetaRuntime> &previous, int type, bool primary)
{
	for (const MetaRuntime &runtime : previous)
		if (runtime.type == type && runtime.primary == primary)
			return runtime;
	MetaRuntime fresh;
	fresh.guid = Orvanta::OGUID::generate();
	fresh.type = type;
	fresh.primary = primary;
	return fresh;
}

// The earlier runtime of a mesh's animation: the one of the same full name, else one whose name ends
// with the animation's (the file's own name may have changed since).
MetaRuntime reuseAnimation(const QVector<MetaRuntime> &previous, const QString &fullName, const QString &name)
{
	const QString suffix = QStringLiteral(" (%1)").arg(name);
	for (const MetaRuntime &runtime : previous)
		if (runtime.type == RUNTIME_TYPE_ANIMATION && runtime.name == fullName)
			return runtime;
	for (const MetaRuntime &runtime : previous)
		if (runtime.type == RUNTIME_TYPE_ANIMATION && runtime.name.endsWith(suffix))
			return runtime;
	MetaRuntime fresh;
	fresh.guid = Orvanta::OGUID::generate();
	fresh.type = RUNTIME_TYPE_ANIMATION;
	return fresh;
}

} // namespace

bool AssetImporter::hasGeneratedRuntimes(AssetType type)
{
	return type == ASSET_TYPE_TEXTURE || type == ASSET_TYPE_MODEL || type == ASSET_TYPE_MATERIAL_GRAPH;
}

ImportOutcome AssetImporter::import(const ImportRequest &request) const
{
	ImportOutcome outcome;
	switch (request.type)
	{
	case ASSET_TYPE_TEXTURE: importTexture(request, &outcome); break;
	case ASSET_TYPE_MODEL: importModel(request, &outcome); break;
	case ASSET_TYPE_MATERIAL_GRAPH: importMaterialGraph(request, &outcome); break;
	case ASSET_TYPE_CSHARP_COMPONENT: validateCSharp(request, &outcome); break;
	case ASSET_TYPE_MESH: importMesh(request, &outcome); break;
	case ASSET_TYPE_MESH_ANIMATION: validateMeshAnimation(request, &outcome); break;
	default:
		if (isJsonType(request.type))
			validateJson(request, &outcome);
		break;
	}
	// A failed conversion keeps the runtimes of the last good one: better stale than missing.
	if (!outcome.valid && hasGeneratedRuntimes(request.type))
		outcome.runtimes = request.previous;
	removeStaleRuntimes(request, outcome);
	return outcome;
}

bool AssetImporter::readSource(const ImportRequest &request, QByteArray *bytes, ImportOutcome *outcome) const
{
	QString error;
	if (reader_.read(request.root + request.relativePath, bytes, &error))
		return true;
	outcome->valid = false;
	outcome->error = QStringLiteral("cannot read the file (%1)").arg(error);
	return false;
}

bool AssetImporter::writeRuntime(const ImportRequest &request, MetaRuntime runtime, const QByteArray &bytes,
	ImportOutcome *outcome) const
{
	const QString path = runtimeFilePath(request.root, runtime.guid, runtime.extension);
	RuntimeMetaData meta;
	meta.guid = runtime.guid;
	meta.assetGuid = request.assetGuid;
	meta.type = runtime.type;
	meta.source = request.relativePath;
	QString error;
	if (!writer_.replace(path, bytes, &error) || !writer_.replace(addAExt(path), MetaFile::write(meta), &error))
	{
		outcome->valid = false;
		outcome->error = error;
		return false;
	}
	outcome->runtimes.append(runtime);
	return true;
}

namespace
{

// Picture files the engine's readers decode (Qt's plug-ins here read none of them); any other goes
// through QImage.
bool decodedByEngine(const QString &extension)
{
	return extension == QLatin1String("tga") || extension == QLatin1String("psd") || extension == QLatin1String("dds")
		|| extension == QLatin1String("tif") || extension == QLatin1String("tiff");
}

// The pixel format a runtime is written in for an `image_format` code. The automatic code, RGBA8 and
// codes the import does not know keep writing RGBA8, as every runtime did before the other formats.
int runtimeFormatOf(int imageFormat)
{
	switch (imageFormat)
	{
	case TextureImportParams::FORMAT_R8: return Orvanta::Image::FORMAT_R8;
	case TextureImportParams::FORMAT_RG8: return Orvanta::Image::FORMAT_RG8;
	case TextureImportParams::FORMAT_RGB8: return Orvanta::Image::FORMAT_RGB8;
	case TextureImportParams::FORMAT_RGB16F: return Orvanta::Image::FORMAT_RGB16F;
	case TextureImportParams::FORMAT_R32F: return Orvanta::Image::FORMAT_R32F;
	default: return Orvanta::Image::FORMAT_RGBA8;
	}
}

// The engine reader's reason without its "Can't read image" prefix, which names the file again.
QString readerReason(const Orvanta::String &error, const QString &name)
{
	const QString message = QString::fromUtf8(error.get());
	const QString prefix = QStringLiteral("Can't read image \"%1\": ").arg(name);
	return message.startsWith(prefix) ? message.mid(prefix.size()) : message;
}

} // namespace

void AssetImporter::importTexture(const ImportRequest &request, ImportOutcome *outcome) const
{
	QByteArray bytes;
	if (!readSource(request, &bytes, outcome))
		return;
	const QString extension = QFileInfo(request.relativePath).suffix().toLower();
	MetaRuntime runtime = reuse(request.previous, RUNTIME_TYPE_TEXTURE, true);
	runtime.extension = QStringLiteral("texture");
	runtime.name = fileName(request.relativePath) + QStringLiteral(" (texture)");
	Orvanta::String reason;
	if (extension == QLatin1String("texture"))
	{
		// A runtime already: checked whole by the engine's reader, within a texture's budget, and
		// copied as it is.
		Orvanta::Image pixels;
		if (!pixels.loadAsStoredFromMemory(bytes.constData(), size_t(bytes.size()), qPrintable(request.relativePath),
				&reason))
		{
			outcome->valid = false;
			outcome->error = QStringLiteral("the texture cannot be read (%1)").arg(readerReason(reason, request.relativePath));
			return;
		}
		writeRuntime(request, runtime, bytes, outcome);
		return;
	}
	QString error;
	if (!PngChunkCheck::check(bytes, &error))
	{
		outcome->valid = false;
		outcome->error = error;
		return;
	}
	TextureImportParams params;
	params.fromParams(request.params);
	TextureFile::Header header;
	header.format = params.getImageFormat() == TextureImportParams::FORMAT_AUTO ? quint32(TextureImportParams::FORMAT_RGBA8)
																			   : quint32(params.getImageFormat());
	header.mipmapType = quint32(params.getMipmapType());
	header.flags = (params.getSRGB() ? TextureFile::FLAG_SRGB : 0) | (params.getFlipY() ? TextureFile::FLAG_FLIP_Y : 0)
		| (request.gpuCompression && !params.getUncompressed() ? TextureFile::FLAG_GPU_COMPRESSION : 0);
	const int format = runtimeFormatOf(params.getImageFormat());
	const bool engine = decodedByEngine(extension);
	Orvanta::Image pixels;
	if (engine)
	{
		// The file's own format, so that floats stay floats; grey files spread to colour as Qt's do.
		bool grey = false;
		if (!pixels.loadAsStoredFromMemory(bytes.constData(), size_t(bytes.size()), qPrintable(request.relativePath),
				&reason, &grey))
		{
			outcome->valid = false;
			outcome->error = QStringLiteral("the image cannot be decoded (%1)").arg(readerReason(reason, request.relativePath));
			return;
		}
		if (!(grey ? pixels.convertGreyToFormat(format) : pixels.convertToFormat(format)))
		{
			outcome->valid = false;
			outcome->error = QStringLiteral("no memory to convert the %1x%2 image").arg(pixels.getWidth()).arg(pixels.getHeight());
			return;
		}
	}
	else
	{
		QImage image;
		const core::ImageReadContext imageRead(request.root + request.relativePath);
		if (!image.loadFromData(bytes) || image.isNull())
		{
			outcome->valid = false;
			outcome->error = QStringLiteral("the image cannot be decoded");
			return;
		}
		if (format == Orvanta::Image::FORMAT_RGBA8)
		{
			// As every runtime was written before the other formats: byte for byte the same file,
			// a JPEG source's stream kept.
			const QByteArray texture = TextureFile::write(image, bytes, header, &error);
			if (texture.isEmpty())
			{
				outcome->valid = false;
				outcome->error = error;
				return;
			}
			writeRuntime(request, runtime, texture, outcome);
			return;
		}
		const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
		if (rgba.isNull() || !pixels.create2D(rgba.width(), rgba.height(), Orvanta::Image::FORMAT_RGBA8))
		{
			outcome->valid = false;
			outcome->error = QStringLiteral("no memory for the %1x%2 image").arg(image.width()).arg(image.height());
			return;
		}
		for (int y = 0; y < rgba.height(); ++y)
			std::memcpy(pixels.getPixels() + size_t(y) * size_t(pixels.getStride()), rgba.constScanLine(y),
				size_t(pixels.getStride()));
		if (!pixels.convertToFormat(format))
		{
			outcome->valid = false;
			outcome->error = QStringLiteral("no memory to convert the %1x%2 image").arg(image.width()).arg(image.height());
			return;
		}
	}
	if (params.getFlipY())
		pixels.flipY();
	Orvanta::TextureFile::Header stored;
	stored.format = header.format;
	stored.flags = header.flags;
	stored.mipmap_type = header.mipmapType;
	std::string texture;
	if (!Orvanta::TextureFile::write(stored, pixels, texture, Orvanta::TextureFile::Options(), &reason))
	{
		outcome->valid = false;
		outcome->error = QString::fromUtf8(reason.get());
		return;
	}
	// A QByteArray counts in int: a larger runtime would be cut, not written.
	if (texture.size() > size_t(std::numeric_limits<int>::max()))
	{
		outcome->valid = false;
		outcome->error = QStringLiteral("the %1x%2 texture is too large to store").arg(pixels.getWidth()).arg(pixels.getHeight());
		return;
	}
	writeRuntime(request, runtime, QByteArray(texture.data(), int(texture.size())), outcome);
}

void AssetImporter::importModel(const ImportRequest &request, ImportOutcome *outcome) const
{
	QByteArray bytes;
	if (!readSource(request, &bytes, outcome))
		return;
	QByteArray mesh;
	QString error;
	if (!MeshFromObj::convert(bytes, completeBaseName(request.relativePath), &mesh, &error))
	{
		outcome->valid = false;
		outcome->error = error;
		return;
	}
	MetaRuntime runtime = reuse(request.previous, RUNTIME_TYPE_MESH, true);
	runtime.extension = QStringLiteral("mesh");
	runtime.name = fileName(request.relativePath) + QStringLiteral(" (mesh)");
	writeRuntime(request, runtime, mesh, outcome);
}

void AssetImporter::importMaterialGraph(const ImportRequest &request, ImportOutcome *outcome) const
{
	QByteArray bytes;
	if (!readSource(request, &bytes, outcome))
		return;
	const QJsonDocument graph = QJsonDocument::fromJson(bytes);
	if (!graph.isObject())
	{
		outcome->valid = false;
		outcome->error = QStringLiteral("not a JSON object");
		return;
	}
	// The generated material is the graph's material block, marked with the graph it came from.
	QJsonObject material = graph.object().value(QStringLiteral("material")).toObject();
	material.insert(QStringLiteral("format"), 1);
	material.insert(QStringLiteral("graph"), guidToReference(request.assetGuid));
	MetaRuntime runtime = reuse(request.previous, RUNTIME_TYPE_MATERIAL, true);
	runtime.extension = QStringLiteral("mat");
	runtime.name = fileName(request.relativePath) + QStringLiteral(" (material)");
	writeRuntime(request, runtime, QJsonDocument(material).toJson(QJsonDocument::Indented), outcome);
}

void AssetImporter::validateCSharp(const ImportRequest &request, ImportOutcome *outcome) const
{
	QByteArray bytes;
	if (!readSource(request, &bytes, outcome))
		return;
	// A component is found by its class, which must be named as its file.
	const QString name = completeBaseName(request.relativePath);
	const QRegularExpression declaration(QStringLiteral("\\bclass\\s+%1\\b").arg(QRegularExpression::escape(name)));
	if (!declaration.match(QString::fromUtf8(bytes)).hasMatch())
	{
		outcome->valid = false;
		outcome->error = QStringLiteral("no class named %1").arg(name);
	}
}

void AssetImporter::validateJson(const ImportRequest &request, ImportOutcome *outcome) const
{
	QByteArray bytes;
	QJsonObject object;
	readJsonObject(request, &bytes, &object, outcome);
}

bool AssetImporter::readJsonObject(const ImportRequest &request, QByteArray *bytes, QJsonObject *object,
	ImportOutcome *outcome) const
{
	if (!readSource(request, bytes, outcome))
		return false;
	QJsonParseError error;
	const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
	if (error.error != QJsonParseError::NoError || !document.isObject())
	{
		outcome->valid = false;
		outcome->error = error.error != QJsonParseError::NoError ? QStringLiteral("not JSON (%1)").arg(error.errorString())
																 : QStringLiteral("not a JSON object");
		return false;
	}
	*object = document.object();
	return true;
}

void AssetImporter::importMesh(const ImportRequest &request, ImportOutcome *outcome) const
{
	QByteArray bytes;
	QJsonObject json;
	if (!readJsonObject(request, &bytes, &json, outcome))
	{
		outcome->runtimes = request.previous;
		return;
	}
	const QJsonValue animations = json.value(QStringLiteral("animations"));
	if (animations.isUndefined())
		return;
	// Like a failed conversion, a damaged animation keeps the runtimes of the last good import.
	auto refuse = [&](const QString &error) {
		outcome->valid = false;
		outcome->error = error;
		outcome->runtimes = request.previous;
	};
	if (!animations.isArray())
		return refuse(QStringLiteral("\"animations\" must be a list"));
	Orvanta::Mesh mesh;
	Orvanta::String meshError;
	const QByteArray path = request.relativePath.toUtf8();
	if (!mesh.parse(bytes.toStdString(), path.constData(), &meshError))
		return refuse(QString::fromUtf8(meshError.get()));
	const int coordinates = 3 * mesh.getNumVertices();

	// Every animation is checked before any is written, so a refused import leaves no new file.
	QVector<std::pair<MetaRuntime, std::string>> files;
	QSet<QString> names;
	for (const QJsonValue &item : animations.toArray())
	{
		const QJsonObject animation = item.toObject();
		const QString name = animation.value(QStringLiteral("name")).toString();
		const QJsonValue frames = animation.value(QStringLiteral("frames"));
		if (name.isEmpty() || !animation.value(QStringLiteral("fps")).isDouble() || !frames.isArray())
			return refuse(QStringLiteral("an animation needs a \"name\", a number \"fps\" and a list of \"frames\""));
		if (names.contains(name))
			return refuse(QStringLiteral("two animations are named %1").arg(name));
		names.insert(name);
		Orvanta::Vector<float> positions;
		for (const QJsonValue &frame : frames.toArray())
		{
			const QJsonArray numbers = frame.toArray();
			if (numbers.size() != coordinates)
				return refuse(QStringLiteral("animation %1: a frame must give x, y, z of each of the %2 vertices")
								  .arg(name, QString::number(mesh.getNumVertices())));
			for (const QJsonValue &number : numbers)
				positions.append(float(number.toDouble(qQNaN())));
		}
		Orvanta::MeshAnimation clip;
		Orvanta::String error;
		if (!clip.setFrames(animation.value(QStringLiteral("fps")).toDouble(), mesh.getNumVertices(),
				mesh.getIndices(), positions, &error))
			return refuse(QStringLiteral("animation %1: %2").arg(name, QString::fromUtf8(error.get())));
		const QString runtimeName = fileName(request.relativePath) + QStringLiteral(" (%1)").arg(name);
		MetaRuntime runtime = reuseAnimation(request.previous, runtimeName, name);
		runtime.extension = QStringLiteral("anim");
		runtime.name = runtimeName;
		files.append({runtime, clip.write()});
	}
	for (const auto &file : files)
		if (!writeRuntime(request, file.first, QByteArray::fromStdString(file.second), outcome))
		{
			// The animations not rewritten keep their last good files; those written stay listed too.
			QVector<MetaRuntime> kept = request.previous;
			for (const MetaRuntime &written : outcome->runtimes)
				if (std::none_of(kept.begin(), kept.end(), [&](const MetaRuntime &r) { return r.guid == written.guid; }))
					kept.append(written);
			outcome->runtimes = kept;
			return;
		}
}

void AssetImporter::validateMeshAnimation(const ImportRequest &request, ImportOutcome *outcome) const
{
	QByteArray bytes;
	if (!readSource(request, &bytes, outcome))
		return;
	Orvanta::MeshAnimation animation;
	Orvanta::String error;
	const QByteArray path = request.relativePath.toUtf8();
	if (!animation.parse(bytes.toStdString(), path.constData(), &error))
	{
		outcome->valid = false;
		outcome->error = QString::fromUtf8(error.get());
	}
}

void AssetImporter::removeStaleRuntimes(const ImportRequest &request, const ImportOutcome &outcome) const
{
	for (const MetaRuntime &old : request.previous)
	{
		bool kept = false;
		for (const MetaRuntime &runtime : outcome.runtimes)
			kept = kept || (runtime.guid == old.guid && runtime.extension == old.extension);
		if (kept)
			continue;
		const QString path = runtimeFilePath(request.root, old.guid, old.extension);
		QFile::remove(path);
		QFile::remove(addAExt(path));
	}
}

} // namespace as

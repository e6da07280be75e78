#include <zedaraveri/materialgraph/MatGraphDocument.h>

#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/SafeFile.h>
#include <zedaraveri/deps/GuidScanner.h>
#include <zedaraveri/core/RegularFile.h>

#include <Orvanta/ReadLimits.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace MaterialGraph
{

namespace
{

const QString MATERIAL = QStringLiteral("material");
const QString PARAMETERS = QStringLiteral("parameters");
const QString TEXTURES = QStringLiteral("textures");
const QString ALBEDO = QStringLiteral("albedo");
const QString ALBEDO_COLOR = QStringLiteral("albedo_color");
const QString UV_SCALE = QStringLiteral("uv_scale");

bool readNumbers(const QJsonValue &value, double *numbers, int least, int most)
{
	const QJsonArray array = value.toArray();
	if (array.size() < least)
		return false;
	for (int i = 0; i < array.size() && i < most; ++i)
	{
		if (!array[i].isDouble() || !std::isfinite(array[i].toDouble()))
			return false;
		numbers[i] = array[i].toDouble();
	}
	return true;
}

} // namespace

bool MatGraphDocument::load(const QString &path)
{
	*this = MatGraphDocument();
	path_ = path;
	const QString name = QFileInfo(path).fileName();
	Orvanta::String tooLarge;
	if (!Orvanta::ReadLimits::fits(uint64_t(QFileInfo(path).size()), Orvanta::ReadLimits::MATERIAL, &tooLarge))
	{
		error_ = tr("Cannot read \"%1\": %2").arg(name, QString::fromUtf8(tooLarge.get()));
		return false;
	}
	QFile file;
	QString reason;
	if (!core::openRegularFile(file, path, &reason))
	{
		error_ = tr("Cannot read \"%1\": %2").arg(name, reason);
		return false;
	}
	const QByteArray bytes = file.readAll();
	QJsonParseError parse;
	const QJsonDocument document = QJsonDocument::fromJson(bytes, &parse);
	if (parse.error != QJsonParseError::NoError)
	{
		error_ = tr("\"%1\" is damaged: %2 at byte %3.").arg(name, parse.errorString()).arg(parse.offset);
		return false;
	}
	const QJsonObject root = document.object();
	const QJsonValue nodes = root.value(QStringLiteral("nodes"));
	const QJsonValue material = root.value(MATERIAL);
	if (!document.isObject() || !(nodes.isArray() || nodes.isUndefined())
		|| !(material.isObject() || material.isUndefined()))
	{
		error_ = tr("\"%1\" holds no material graph.").arg(name);
		return false;
	}
	const QJsonArray list = nodes.toArray();
	for (int i = 0; i < list.size(); ++i)
	{
		const QJsonObject node = list[i].toObject();
		Node shown;
		shown.title = node.value(QStringLiteral("name")).toString();
		if (shown.title.isEmpty())
			shown.title = node.value(QStringLiteral("type")).toString();
		if (shown.title.isEmpty())
			shown.title = tr("Node %1").arg(i + 1);
		const QJsonDocument content = list[i].isObject() ? QJsonDocument(node) : QJsonDocument(QJsonArray{list[i]});
		shown.content = QString::fromUtf8(content.toJson(QJsonDocument::Compact));
		nodes_.append(shown);
	}
	file_ = root;
	material_ = saved_ = material.toObject();
	loaded_ = true;
	return true;
}

QString MatGraphDocument::name() const
{
	return material_.value(QStringLiteral("name")).toString();
}

void MatGraphDocument::setName(const QString &name)
{
	if (!loaded_ || name == this->name())
		return;
	material_.insert(QStringLiteral("name"), name);
	edited_ |= EDITED_NAME;
}

MatGraphDocument::Color MatGraphDocument::albedoColor() const
{
	Color color = {1.0, 1.0, 1.0, 1.0};
	Color read = color;
	if (readNumbers(parameters().value(ALBEDO_COLOR), read.data(), 3, 4))
		color = read;
	return color;
}

void MatGraphDocument::setAlbedoColor(const Color &color)
{
	if (!loaded_ || color == albedoColor())
		return;
	setParameter(ALBEDO_COLOR, QJsonArray{color[0], color[1], color[2], color[3]});
	edited_ |= EDITED_COLOR;
}

QString MatGraphDocument::albedoTexture() const
{
	return material_.value(TEXTURES).toObject().value(ALBEDO).toString();
}

void MatGraphDocument::setAlbedoTexture(const QString &reference)
{
	if (!loaded_ || reference == albedoTexture())
		return;
	QJsonObject textures = material_.value(TEXTURES).toObject();
	if (reference.isEmpty())
		textures.remove(ALBEDO);
	else
		textures.insert(ALBEDO, reference);
	if (textures.isEmpty())
		material_.remove(TEXTURES);
	else
		material_.insert(TEXTURES, textures);
	edited_ |= EDITED_TEXTURE;
}

MatGraphDocument::UvScale MatGraphDocument::uvScale() const
{
	UvScale scale = {1.0, 1.0};
	UvScale read = scale;
	if (readNumbers(parameters().value(UV_SCALE), read.data(), 2, 2))
		scale = read;
	return scale;
}

void MatGraphDocument::setUvScale(const UvScale &scale)
{
	if (!loaded_ || scale == uvScale())
		return;
	setParameter(UV_SCALE, QJsonArray{scale[0], scale[1]});
	edited_ |= EDITED_UV_SCALE;
}

QStringList MatGraphDocument::missingReferences(const std::function<bool(const Orvanta::OGUID &)> &known) const
{
	// Found as the dependency walk finds them: in the file's text, nodes and material alike.
	QJsonObject file = file_;
	file.insert(MATERIAL, material_);
	QStringList missing;
	for (const Orvanta::OGUID &guid : deps::GuidScanner::scan(QJsonDocument(file).toJson(QJsonDocument::Compact)))
		if (!known(guid))
			missing.append(as::guidToReference(guid));
	return missing;
}

bool MatGraphDocument::save(QString *error)
{
	const QString name = QFileInfo(path_).fileName();
	if (!loaded_)
	{
		if (error)
			*error = tr("Nothing was read from \"%1\", so nothing is written.").arg(name);
		return false;
	}
	if (!isModified())
		return true;
	// The file may have changed on disk since it was read: the edits go over what it holds now.
	MatGraphDocument current;
	if (!current.load(path_))
	{
		if (error)
			*error = tr("\"%1\" cannot be read any more, so nothing is written.").arg(name) + QLatin1Char('\n')
				+ current.error();
		return false;
	}
	if (edited_ & EDITED_NAME)
		current.setName(this->name());
	if (edited_ & EDITED_COLOR)
		current.setAlbedoColor(albedoColor());
	if (edited_ & EDITED_TEXTURE)
		current.setAlbedoTexture(albedoTexture());
	if (edited_ & EDITED_UV_SCALE)
		current.setUvScale(uvScale());
	QJsonObject file = current.file_;
	file.insert(MATERIAL, current.material_);
	QString reason;
	if (!as::SafeFile::replace(path_, QJsonDocument(file).toJson(QJsonDocument::Indented), &reason))
	{
		if (error)
			*error = tr("Cannot write file %1. Disk full?").arg(QDir::toNativeSeparators(path_)) + QLatin1Char('\n')
				+ reason;
		return false;
	}
	*this = current;
	file_ = file;
	saved_ = material_;
	edited_ = 0;
	return true;
}

Orvanta::OGUID MatGraphDocument::referenceGuid(const QString &reference)
{
	return deps::GuidScanner::parseReference(reference.toUtf8());
}

QJsonObject MatGraphDocument::parameters() const
{
	return material_.value(PARAMETERS).toObject();
}

void MatGraphDocument::setParameter(const QString &key, const QJsonValue &value)
{
	QJsonObject parameters = this->parameters();
	parameters.insert(key, value);
	material_.insert(PARAMETERS, parameters);
}

} // namespace MaterialGraph

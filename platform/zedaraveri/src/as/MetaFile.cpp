#include <zedaraveri/as/MetaFile.h>

#include <zedaraveri/as/AssetPaths.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace as
{

const QString ASSET_VERSION = QStringLiteral("3.4.0.2");

namespace
{

const int FORMAT = 1;

bool readGuid(const QJsonObject &object, const char *name, Orvanta::OGUID *guid, QString *error)
{
	const QJsonValue value = object.value(QLatin1String(name));
	*guid = value.isString() ? guidFromText(value.toString()) : Orvanta::OGUID();
	if (guid->isEmpty())
	{
		*error = QStringLiteral("\"%1\" is not a GUID").arg(QLatin1String(name));
		return false;
	}
	return true;
}

bool readInt(const QJsonObject &object, const char *name, int *value, QString *error)
{
	const QJsonValue v = object.value(QLatin1String(name));
	const double d = v.toDouble(-1.0);
	if (!v.isDouble() || d < 0 || d > 1000000 || d != int(d))
	{
		*error = QStringLiteral("\"%1\" is not a number").arg(QLatin1String(name));
		return false;
	}
	*value = int(d);
	return true;
}

bool parseObject(const QByteArray &bytes, QJsonObject *object, QString *error)
{
	QJsonParseError parseError;
	const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
	if (parseError.error != QJsonParseError::NoError)
	{
		*error = QStringLiteral("not JSON (%1 at byte %2)").arg(parseError.errorString()).arg(parseError.offset);
		return false;
	}
	if (!document.isObject())
	{
		*error = QStringLiteral("not a JSON object");
		return false;
	}
	*object = document.object();
	return true;
}

} // namespace

bool operator==(const MetaRuntime &a, const MetaRuntime &b)
{
	return a.guid == b.guid && a.type == b.type && a.primary == b.primary && a.extension == b.extension
		&& a.name == b.name && a.custom == b.custom;
}

QByteArray MetaFile::write(const MetaData &meta)
{
	QJsonArray runtimes;
	for (const MetaRuntime &runtime : meta.runtimes)
	{
		QJsonObject item;
		item.insert(QStringLiteral("guid"), guidToText(runtime.guid));
		item.insert(QStringLiteral("type"), runtime.type);
		item.insert(QStringLiteral("kind"), runtime.primary ? QStringLiteral("primary") : QStringLiteral("secondary"));
		item.insert(QStringLiteral("extension"), runtime.extension);
		item.insert(QStringLiteral("name"), runtime.name);
		item.insert(QStringLiteral("custom"), runtime.custom.toJson());
		runtimes.append(item);
	}
	QJsonObject object;
	object.insert(QStringLiteral("format"), FORMAT);
	object.insert(QStringLiteral("version"), meta.version);
	object.insert(QStringLiteral("guid"), guidToText(meta.guid));
	object.insert(QStringLiteral("type"), meta.type);
	object.insert(QStringLiteral("type_name"), typeToPrettyString(meta.type));
	object.insert(QStringLiteral("import"), meta.importParameters.toJson());
	object.insert(QStringLiteral("custom"), meta.sourceCustom.toJson());
	object.insert(QStringLiteral("runtimes"), runtimes);
	return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

bool MetaFile::read(const QByteArray &bytes, MetaData *meta, QString *error)
{
	QString reason;
	QJsonObject object;
	MetaData result;
	bool ok = parseObject(bytes, &object, &reason) && readGuid(object, "guid", &result.guid, &reason)
		&& readInt(object, "type", &result.type, &reason);
	if (ok)
	{
		const QJsonValue version = object.value(QStringLiteral("version"));
		result.version = version.isString() ? version.toString() : QString();
		const QJsonValue params = object.value(QStringLiteral("import"));
		if (!params.isUndefined() && !params.isObject())
		{
			reason = QStringLiteral("\"import\" is not an object");
			ok = false;
		}
		result.importParameters = Collection::fromJson(params.toObject());
		result.sourceCustom = Collection::fromJson(object.value(QStringLiteral("custom")).toObject());
	}
	const QJsonValue runtimes = object.value(QStringLiteral("runtimes"));
	if (ok && !runtimes.isUndefined() && !runtimes.isArray())
	{
		reason = QStringLiteral("\"runtimes\" is not a list");
		ok = false;
	}
	for (int i = 0; ok && i < runtimes.toArray().size(); ++i)
	{
		const QJsonValue value = runtimes.toArray().at(i);
		const QJsonObject item = value.toObject();
		MetaRuntime runtime;
		ok = value.isObject() && readGuid(item, "guid", &runtime.guid, &reason) && readInt(item, "type", &runtime.type, &reason);
		if (!value.isObject())
			reason = QStringLiteral("a runtime is not an object");
		if (!ok)
			break;
		runtime.primary = item.value(QStringLiteral("kind")).toString() == QLatin1String("primary");
		runtime.extension = item.value(QStringLiteral("extension")).toString();
		runtime.name = item.value(QStringLiteral("name")).toString();
		runtime.custom = Collection::fromJson(item.value(QStringLiteral("custom")).toObject());
		if (!isPlainRuntimeExtension(runtime.extension))
		{
			reason = QStringLiteral("a runtime extension holds a path");
			ok = false;
			break;
		}
		result.runtimes.append(runtime);
	}
	if (!ok)
	{
		if (error)
			*error = reason;
		return false;
	}
	*meta = result;
	return true;
}

QByteArray MetaFile::write(const RuntimeMetaData &meta)
{
	QJsonObject object;
	object.insert(QStringLiteral("format"), FORMAT);
	object.insert(QStringLiteral("guid"), guidToText(meta.guid));
	object.insert(QStringLiteral("asset"), guidToText(meta.assetGuid));
	object.insert(QStringLiteral("type"), meta.type);
	object.insert(QStringLiteral("source"), meta.source);
	return QJsonDocument(object).toJson(QJsonDocument::Indented);
}

bool MetaFile::read(const QByteArray &bytes, RuntimeMetaData *meta, QString *error)
{
	QString reason;
	QJsonObject object;
	RuntimeMetaData result;
	if (!parseObject(bytes, &object, &reason) || !readGuid(object, "guid", &result.guid, &reason)
		|| !readGuid(object, "asset", &result.assetGuid, &reason) || !readInt(object, "type", &result.type, &reason))
	{
		if (error)
			*error = reason;
		return false;
	}
	result.source = object.value(QStringLiteral("source")).toString();
	*meta = result;
	return true;
}

} // namespace as

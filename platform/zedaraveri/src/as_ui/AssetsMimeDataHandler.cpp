#include <zedaraveri/as_ui/AssetsMimeDataHandler.h>

#include <zedaraveri/as/Asset.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

#include <cmath>
#include <limits>

namespace
{

QString guidText(const Orvanta::OGUID &guid)
{
	return QString::fromUtf8(guid.makeString().get());
}

bool readGuid(const QJsonValue &value, Orvanta::OGUID &guid)
{
	return value.isString() && guid.setString(value.toString().toUtf8().constData());
}

// A whole number an int holds: any other number (a payload from elsewhere) is no asset type.
bool readType(const QJsonValue &value, int &type)
{
	if (!value.isDouble())
		return false;
	const double number = value.toDouble();
	if (!(number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
		|| number != std::floor(number))
		return false;
	type = static_cast<int>(number);
	return true;
}

} // namespace

QString AssetsMimeDataHandler::mimeType()
{
	return QStringLiteral("application/x-orvanta-assets");
}

QMimeData *AssetsMimeDataHandler::create(const QVector<as::Asset> &assets)
{
	QVector<DraggedAsset> dragged;
	for (const as::Asset &asset : assets)
	{
		if (asset.isNull())
			continue;
		DraggedAsset entry;
		entry.guid = asset.guid();
		entry.type = asset.type();
		const as::Runtime &working = asset.findWRuntime();
		if (!working.isNull())
			entry.runtimes.append(working.guid());
		for (const as::Runtime &runtime : asset.runtimes())
			if (runtime.guid() != working.guid())
				entry.runtimes.append(runtime.guid());
		dragged.append(entry);
	}
	return create(dragged);
}

QMimeData *AssetsMimeDataHandler::create(const QVector<DraggedAsset> &assets)
{
	QJsonArray list;
	for (const DraggedAsset &asset : assets)
	{
		QJsonArray runtimes;
		for (const Orvanta::OGUID &runtime : asset.runtimes)
			runtimes.append(guidText(runtime));
		list.append(QJsonObject{{QStringLiteral("guid"), guidText(asset.guid)}, {QStringLiteral("type"), asset.type},
			{QStringLiteral("runtimes"), runtimes}});
	}
	auto *data = new QMimeData();
	data->setData(mimeType(), QJsonDocument(list).toJson(QJsonDocument::Compact));
	return data;
}

bool AssetsMimeDataHandler::supports(const QMimeData *data)
{
	return data && data->hasFormat(mimeType());
}

QVector<AssetsMimeDataHandler::DraggedAsset> AssetsMimeDataHandler::assets(const QMimeData *data)
{
	if (!supports(data))
		return {};
	const QJsonDocument document = QJsonDocument::fromJson(data->data(mimeType()));
	if (!document.isArray())
		return {};
	QVector<DraggedAsset> result;
	for (const QJsonValue &value : document.array())
	{
		const QJsonObject object = value.toObject();
		DraggedAsset asset;
		// All or nothing: a payload that is not what this handler writes is no drop of assets.
		if (!readGuid(object.value(QStringLiteral("guid")), asset.guid)
			|| !readType(object.value(QStringLiteral("type")), asset.type)
			|| !object.value(QStringLiteral("runtimes")).isArray())
			return {};
		for (const QJsonValue &runtime : object.value(QStringLiteral("runtimes")).toArray())
		{
			Orvanta::OGUID guid;
			if (!readGuid(runtime, guid))
				return {};
			asset.runtimes.append(guid);
		}
		result.append(asset);
	}
	return result;
}

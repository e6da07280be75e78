#include "JsonFields.h"

#include <QDebug>

#include <cmath>
#include <limits>

namespace build
{

JsonFields::JsonFields(const QJsonObject &object, const QString &where)
	: object_(object)
	, where_(where)
{
}

bool JsonFields::has(const char *key) const
{
	return object_.contains(QLatin1String(key));
}

QString JsonFields::string(const char *key, const QString &fallback) const
{
	if (!has(key))
		return fallback;
	const QJsonValue value = object_.value(QLatin1String(key));
	if (value.isString())
		return value.toString();
	warn(key, QStringLiteral("is %1, not a string").arg(json_type_name(value)));
	return fallback;
}

bool JsonFields::boolean(const char *key, bool fallback) const
{
	if (!has(key))
		return fallback;
	const QJsonValue value = object_.value(QLatin1String(key));
	if (value.isBool())
		return value.toBool();
	warn(key, QStringLiteral("is %1, not true or false").arg(json_type_name(value)));
	return fallback;
}

int JsonFields::integer(const char *key, int fallback) const
{
	if (!has(key))
		return fallback;
	const QJsonValue value = object_.value(QLatin1String(key));
	const double number = value.toDouble();
	if (value.isDouble() && std::trunc(number) == number && number >= std::numeric_limits<int>::min()
		&& number <= std::numeric_limits<int>::max())
	{
		return static_cast<int>(number);
	}
	warn(key, QStringLiteral("is %1, not a whole number").arg(json_type_name(value)));
	return fallback;
}

bool JsonFields::array(const char *key, QJsonArray &entries) const
{
	entries = QJsonArray();
	if (!has(key))
		return false;
	const QJsonValue value = object_.value(QLatin1String(key));
	if (!value.isArray())
	{
		warn(key, QStringLiteral("is %1, not a list").arg(json_type_name(value)));
		return false;
	}
	entries = value.toArray();
	if (entries.size() > max_array_entries)
	{
		note(QStringLiteral("\"%1\" holds %2 entries; only the first %3 are read.")
				 .arg(QLatin1String(key))
				 .arg(entries.size())
				 .arg(max_array_entries));
		QJsonArray first;
		for (int i = 0; i < max_array_entries; ++i)
			first.append(entries.at(i));
		entries = first;
	}
	return true;
}

QStringList JsonFields::strings(const char *key) const
{
	QJsonArray entries;
	array(key, entries);
	QStringList strings;
	for (const QJsonValue &value : entries)
	{
		if (value.isString())
			strings.append(value.toString());
		else
			note(QStringLiteral("an entry of \"%1\" is %2, not a string; it is left out.")
					 .arg(QLatin1String(key), json_type_name(value)));
	}
	return strings;
}

QVector<QJsonObject> JsonFields::objects(const char *key) const
{
	QJsonArray entries;
	array(key, entries);
	return objects(key, entries);
}

QVector<QJsonObject> JsonFields::objects(const char *key, const QJsonArray &entries) const
{
	QVector<QJsonObject> objects;
	for (const QJsonValue &value : entries)
	{
		if (!value.isObject())
			note(QStringLiteral("an entry of \"%1\" is %2, not an object; it reads as an empty one.")
					 .arg(QLatin1String(key), json_type_name(value)));
		objects.append(value.toObject());
	}
	return objects;
}

void JsonFields::warn(const char *key, const QString &problem) const
{
	note(QStringLiteral("the value of \"%1\" %2; the default is used.").arg(QLatin1String(key), problem));
}

void JsonFields::note(const QString &text) const
{
	qWarning().noquote() << QStringLiteral("[Build Tool] %1: %2").arg(where_, text);
}

QString json_type_name(const QJsonValue &value)
{
	switch (value.type())
	{
	case QJsonValue::Null: return QStringLiteral("null");
	case QJsonValue::Bool: return QStringLiteral("true or false");
	case QJsonValue::Double: return QStringLiteral("a number");
	case QJsonValue::String: return QStringLiteral("a string");
	case QJsonValue::Array: return QStringLiteral("a list");
	case QJsonValue::Object: return QStringLiteral("an object");
	case QJsonValue::Undefined: break;
	}
	return QStringLiteral("missing");
}

} // namespace build

#include <zedaraveri/as/Collection.h>

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace as
{

QVariant Collection::value(const QString &name, const QVariant &def) const
{
	const auto it = values_.constFind(name);
	return it == values_.constEnd() ? def : it->toVariant();
}

bool Collection::getBool(const QString &name, bool def) const
{
	const QJsonValue v = values_.value(name);
	return v.isBool() ? v.toBool() : def;
}

int Collection::getInt(const QString &name, int def) const
{
	const QJsonValue v = values_.value(name);
	if (!v.isDouble())
		return def;
	const double d = v.toDouble();
	// A fraction or a number out of range is not an int: the caller's default is safer.
	if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
		return def;
	return int(d);
}

double Collection::getDouble(const QString &name, double def) const
{
	const QJsonValue v = values_.value(name);
	return v.isDouble() ? v.toDouble() : def;
}

QString Collection::getString(const QString &name, const QString &def) const
{
	const QJsonValue v = values_.value(name);
	return v.isString() ? v.toString() : def;
}

void Collection::set(const QString &name, const QVariant &value)
{
	QJsonValue json = QJsonValue::fromVariant(value);
	if (json.isNull() && value.isValid() && !value.isNull())
		json = QJsonValue(value.toString());
	values_.insert(name, json);
}

Collection Collection::fromJson(const QJsonObject &object)
{
	Collection c;
	c.values_ = object;
	return c;
}

} // namespace as

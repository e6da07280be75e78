#include "SettingsValues.h"

#include <cmath>
#include <limits>

namespace settings_values
{

namespace
{

bool isIntegerType(int type)
{
	switch (type)
	{
	case QMetaType::Int:
	case QMetaType::UInt:
	case QMetaType::LongLong:
	case QMetaType::ULongLong:
	case QMetaType::Short:
	case QMetaType::UShort:
	case QMetaType::Long:
	case QMetaType::ULong:
		return true;
	default:
		return false;
	}
}

bool isFloatType(int type)
{
	return type == QMetaType::Double || type == QMetaType::Float;
}

bool fitsInt(double value)
{
	return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

} // namespace

int toInt(const QVariant &value, int def)
{
	const int type = value.userType();
	bool ok = false;
	if (type == QMetaType::QString)
	{
		const int result = value.toString().trimmed().toInt(&ok);
		return ok ? result : def;
	}
	if (type == QMetaType::Bool)
		return value.toBool() ? 1 : 0;
	if (isIntegerType(type))
	{
		if (type == QMetaType::ULongLong || type == QMetaType::ULong)
		{
			const qulonglong result = value.toULongLong(&ok);
			return ok && result <= qulonglong(std::numeric_limits<int>::max()) ? int(result) : def;
		}
		const qlonglong result = value.toLongLong(&ok);
		return ok && fitsInt(double(result)) ? int(result) : def;
	}
	if (isFloatType(type))
	{
		const double result = value.toDouble();
		return std::isfinite(result) && std::trunc(result) == result && fitsInt(result) ? int(result) : def;
	}
	return def;
}

bool toBool(const QVariant &value, bool def)
{
	const int type = value.userType();
	if (type == QMetaType::Bool)
		return value.toBool();
	if (type == QMetaType::QString)
	{
		const QString text = value.toString().trimmed().toLower();
		if (text == QLatin1String("true") || text == QLatin1String("1"))
			return true;
		if (text == QLatin1String("false") || text == QLatin1String("0"))
			return false;
		return def;
	}
	if (isIntegerType(type))
		return value.toLongLong() != 0;
	return def;
}

double toDouble(const QVariant &value, double def)
{
	const int type = value.userType();
	bool ok = false;
	double result = def;
	if (type == QMetaType::QString)
		result = value.toString().trimmed().toDouble(&ok); // C locale, whatever the user's locale
	else if (isFloatType(type) || isIntegerType(type))
		result = value.toDouble(&ok);
	return ok && std::isfinite(result) ? result : def;
}

QString toString(const QVariant &value, const QString &def)
{
	const int type = value.userType();
	if (type == QMetaType::QString)
		return value.toString();
	if (type == QMetaType::Bool || isIntegerType(type) || isFloatType(type))
		return value.toString();
	return def;
}

QByteArray toByteArray(const QVariant &value, const QByteArray &def)
{
	return value.userType() == QMetaType::QByteArray ? value.toByteArray() : def;
}

} // namespace settings_values

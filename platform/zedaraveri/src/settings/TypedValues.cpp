#include "TypedValues.h"

#include "SettingsValues.h"

#include <zedaraveri/core/Paths.h>

#include <cmath>
#include <limits>

namespace typed_values
{

float toFloat(const QVariant &value, float def)
{
	const double result = settings_values::toDouble(value, std::numeric_limits<double>::quiet_NaN());
	if (!std::isfinite(result) || std::fabs(result) > double(std::numeric_limits<float>::max()))
		return def;
	return float(result);
}

QHash<QString, QVariant> toVariantHash(const QVariant &value, const QHash<QString, QVariant> &def)
{
	if (value.userType() == QMetaType::QVariantHash)
		return value.toHash();
	if (value.userType() == QMetaType::QVariantMap)
	{
		QHash<QString, QVariant> result;
		const QVariantMap map = value.toMap();
		for (auto it = map.cbegin(); it != map.cend(); ++it)
			result.insert(it.key(), it.value());
		return result;
	}
	return def;
}

Orvanta::OGUID toGUID(const QVariant &value, const Orvanta::OGUID &def)
{
	if (value.userType() != QMetaType::QString)
		return def;
	const Orvanta::OGUID guid = core::toGUID(value.toString());
	return guid.isEmpty() ? def : guid;
}

QString fromGUID(const Orvanta::OGUID &guid)
{
	return QString::fromLatin1(guid.makeString().get());
}

} // namespace typed_values

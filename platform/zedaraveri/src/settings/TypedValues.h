#pragma once

#include <Orvanta/OGUID.h>

#include <QHash>
#include <QVariant>

// Typed reads the shared settings_values do not cover. As there, a value that is not a sensible
// value of the asked type gives the default.
namespace typed_values
{

// Finite and inside the float range, else the default.
float toFloat(const QVariant &value, float def);
// A stored hash, or a stored map (as a hash).
QHash<QString, QVariant> toVariantHash(const QVariant &value, const QHash<QString, QVariant> &def);
// The GUID's text as written by setGUID (or its "guid://" path); the empty GUID reads as the default.
Orvanta::OGUID toGUID(const QVariant &value, const Orvanta::OGUID &def);
QString fromGUID(const Orvanta::OGUID &guid);

} // namespace typed_values

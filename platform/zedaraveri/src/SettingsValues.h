#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// Typed reads of settings values. A value comes back either as written (in memory) or as the text
// of an INI file; anything that is not a sensible value of the asked type gives the default.
namespace settings_values
{

int toInt(const QVariant &value, int def);
bool toBool(const QVariant &value, bool def);
double toDouble(const QVariant &value, double def); // never NaN or infinite
QString toString(const QVariant &value, const QString &def);
QByteArray toByteArray(const QVariant &value, const QByteArray &def);

} // namespace settings_values

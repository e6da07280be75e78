#pragma once

#include <Orvanta/String.h>

#include <QString>

namespace addon
{

// Between the engine's UTF-8 strings and Qt's.
QString to_qstring(const Orvanta::String &text);
Orvanta::String to_string(const QString &text);

} // namespace addon

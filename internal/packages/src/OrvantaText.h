#pragma once

#include <Orvanta/String.h>

#include <QByteArray>
#include <QString>

namespace pkg
{

// The engine's strings are UTF-8; the editor's are QString.
inline Orvanta::String to_orvanta_string(const QString &text)
{
	const QByteArray bytes = text.toUtf8();
	return Orvanta::String(bytes.constData(), static_cast<size_t>(bytes.size()));
}

inline QString to_qstring(const Orvanta::String &string)
{
	return QString::fromUtf8(string.get(), static_cast<int>(string.size()));
}

} // namespace pkg

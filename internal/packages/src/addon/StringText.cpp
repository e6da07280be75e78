#include "StringText.h"

namespace addon
{

QString to_qstring(const Orvanta::String &text)
{
	return QString::fromUtf8(text.get(), text.size());
}

Orvanta::String to_string(const QString &text)
{
	return Orvanta::String(text.toUtf8().toStdString());
}

} // namespace addon

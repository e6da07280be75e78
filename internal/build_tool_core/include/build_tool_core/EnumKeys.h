#pragma once

#include <QMetaEnum>
#include <QString>

#include <cstring>

namespace build
{

// The first key registered for the value, empty for a value no key names.
template <class E>
QString enum_key(E value)
{
	return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(static_cast<int>(value)));
}

// Looks the text up among the enumeration's keys, exactly and case-sensitively. Qt's own lookup
// also takes scoped names ("System::Linux"), which the files never hold.
template <class E>
bool enum_from_key(const QString &key, E &value)
{
	const QMetaEnum meta = QMetaEnum::fromType<E>();
	const QByteArray latin = key.toLatin1();
	if (QString::fromLatin1(latin) != key)
		return false;
	for (int i = 0; i < meta.keyCount(); ++i)
	{
		if (std::strcmp(meta.key(i), latin.constData()) == 0)
		{
			value = static_cast<E>(meta.value(i));
			return true;
		}
	}
	return false;
}

} // namespace build

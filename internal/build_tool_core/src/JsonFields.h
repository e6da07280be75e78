#pragma once

#include <build_tool_core/EnumKeys.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QMetaEnum>
#include <QString>
#include <QStringList>
#include <QVector>

namespace build
{

// Reads the values of one JSON object the way the build tool's files are read: a missing key gives
// the fallback quietly; a value of the wrong type, an unknown key name or an oversized array gives
// the fallback (or the first entries) with one warning naming the file and the key, never a failure.
class JsonFields
{
public:
	// `where` names the file or object in the warnings ("Options file").
	JsonFields(const QJsonObject &object, const QString &where);

	// Arrays longer than this are cut: no legitimate list comes near it, and a damaged one must not
	// cost the editor its memory.
	static constexpr int max_array_entries = 10000;

	bool has(const char *key) const;
	QString string(const char *key, const QString &fallback = QString()) const;
	bool boolean(const char *key, bool fallback) const;
	int integer(const char *key, int fallback) const;
	// Null when the key is missing or holds no array; an array of at most max_array_entries entries.
	bool array(const char *key, QJsonArray &entries) const;
	// The strings of the list; other entries are left out with a warning.
	QStringList strings(const char *key) const;
	// The objects of the list; any other entry reads as an empty object, with a warning.
	QVector<QJsonObject> objects(const char *key) const;
	QVector<QJsonObject> objects(const char *key, const QJsonArray &entries) const;
	template <class E>
	E enumeration(const char *key, E fallback) const
	{
		if (!has(key))
			return fallback;
		const QJsonValue value = object_.value(QLatin1String(key));
		E result = fallback;
		if (!value.isString())
			warn(key, QStringLiteral("is not a key name"));
		else if (!enum_from_key(value.toString(), result))
			warn(key, QStringLiteral("(\"%1\") is no key of %2").arg(value.toString(),
				QString::fromLatin1(QMetaEnum::fromType<E>().name())));
		return result;
	}

	// "[Build Tool] <where>: the value of "<key>" <problem>; the default is used."
	void warn(const char *key, const QString &problem) const;
	// "[Build Tool] <where>: <text>"
	void note(const QString &text) const;

private:
	QJsonObject object_;
	QString where_;
};

// The type of a JSON value in words, for warnings.
QString json_type_name(const QJsonValue &value);

} // namespace build

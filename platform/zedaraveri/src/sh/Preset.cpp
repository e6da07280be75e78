#include <zedaraveri/sh/Preset.h>

#include <zedaraveri/core/RegularFile.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <cmath>
#include <limits>

namespace sh
{

namespace
{

// An integer field of a control; false for anything else (missing, text, fractional, too large).
bool readInteger(const QJsonObject &control, const char *field, int *value)
{
	const QJsonValue item = control.value(QLatin1String(field));
	if (!item.isDouble())
		return false;
	const double number = item.toDouble();
	if (std::trunc(number) != number || number < std::numeric_limits<int>::min() ||
		number > std::numeric_limits<int>::max())
		return false;
	*value = int(number);
	return true;
}

} // namespace

bool Preset::contains(const QString &control) const
{
	for (const auto &item : controls_)
		if (item.first == control)
			return true;
	return false;
}

Binding Preset::binding(const QString &control) const
{
	for (const auto &item : controls_)
		if (item.first == control)
			return item.second;
	return Binding();
}

bool Preset::fromJson(const QByteArray &json, const QString &path, Preset *preset, QString *error)
{
	const auto fail = [&](const QString &reason) {
		if (error)
			*error = QStringLiteral("Shortcut preset %1: %2.").arg(path, reason);
		return false;
	};
	QJsonParseError parseError;
	const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
	if (parseError.error != QJsonParseError::NoError)
		return fail(QStringLiteral("not JSON (%1 at offset %2)").arg(parseError.errorString()).arg(parseError.offset));
	if (!document.isObject())
		return fail(QStringLiteral("not a JSON object"));
	const QJsonObject root = document.object();
	const QString name = root.value(QLatin1String("name")).toString();
	if (name.trimmed().isEmpty())
		return fail(QStringLiteral("no \"name\""));
	if (!root.value(QLatin1String("controls")).isArray())
		return fail(QStringLiteral("no \"controls\" array"));

	Preset result;
	result.name_ = name;
	result.path_ = path;
	QSet<QString> seen;
	const QJsonArray controls = root.value(QLatin1String("controls")).toArray();
	for (int i = 0; i < controls.size(); ++i)
	{
		if (!controls[i].isObject())
			return fail(QStringLiteral("control %1 is not an object").arg(i));
		const QJsonObject control = controls[i].toObject();
		const QString id = control.value(QLatin1String("name")).toString();
		if (id.isEmpty())
			return fail(QStringLiteral("control %1 has no \"name\"").arg(i));
		if (seen.contains(id))
			return fail(QStringLiteral("control \"%1\" is named twice").arg(id));
		seen.insert(id);
		Binding binding;
		for (const auto &field : {std::make_pair("key", &binding.key), std::make_pair("modifier", &binding.modifier),
				 std::make_pair("button", &binding.button), std::make_pair("wheel", &binding.wheel)})
			if (!readInteger(control, field.first, field.second))
				return fail(QStringLiteral("control \"%1\" has no integer \"%2\"").arg(id, QLatin1String(field.first)));
		result.controls_.append(qMakePair(id, binding));
	}
	*preset = result;
	return true;
}

bool Preset::load(const QString &path, Preset *preset, QString *error)
{
	QFile file;
	QString reason;
	if (!core::openRegularFile(file, path, &reason))
	{
		if (error)
			*error = QStringLiteral("Shortcut preset %1: cannot read it (%2).").arg(path, reason);
		return false;
	}
	// A preset is a few kilobytes; a huge file is no preset and is not read into memory.
	constexpr qint64 maxPresetBytes = 4 * 1024 * 1024;
	if (file.size() > maxPresetBytes)
	{
		if (error)
			*error = QStringLiteral("Shortcut preset %1: larger than %2 bytes.").arg(path).arg(maxPresetBytes);
		return false;
	}
	return fromJson(file.readAll(), path, preset, error);
}

} // namespace sh

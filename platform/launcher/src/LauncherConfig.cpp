#include "LauncherConfig.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace launcher
{

namespace
{

QStringList strings(const QJsonValue &value)
{
	QStringList list;
	for (const QJsonValue &item : value.toArray())
		list.append(item.toString());
	return list;
}

Parameter parameter(const QJsonObject &object)
{
	Parameter result;
	const QString type = object.value(QStringLiteral("type")).toString();
	result.label = object.value(QStringLiteral("label")).toString();
	result.value = object.value(QStringLiteral("value")).toInt();
	if (type == QLatin1String("Choice"))
	{
		result.type = Parameter::Type::Choice;
		for (const QJsonValue &item : object.value(QStringLiteral("items")).toArray())
		{
			const QJsonObject entry = item.toObject();
			result.items.append({entry.value(QStringLiteral("text")).toString(), strings(entry.value(QStringLiteral("arguments")))});
		}
	}
	else if (type == QLatin1String("Check"))
	{
		result.type = Parameter::Type::Check;
		result.off_args = strings(object.value(QStringLiteral("off_args")));
		result.on_args = strings(object.value(QStringLiteral("on_args")));
	}
	return result;
}

} // namespace

std::optional<LauncherConfig> parse_launcher_config(const QByteArray &json, QString *error)
{
	QJsonParseError parse_error;
	const QJsonDocument document = QJsonDocument::fromJson(json, &parse_error);
	const QJsonObject main = document.object().value(QStringLiteral("main")).toObject();
	if (parse_error.error != QJsonParseError::NoError || main.isEmpty())
	{
		if (error)
			*error = parse_error.error != QJsonParseError::NoError ? parse_error.errorString()
																 : QStringLiteral("no \"main\" object");
		return std::nullopt;
	}
	LauncherConfig config;
	config.name = main.value(QStringLiteral("name")).toString();
	config.build = main.value(QStringLiteral("build")).toString();
	config.binary = main.value(QStringLiteral("binary")).toString();
	config.sdk_edition = main.value(QStringLiteral("sdk_edition")).toString();
	config.show = main.value(QStringLiteral("show")).toBool(true);
	const QJsonObject paths = main.value(QStringLiteral("paths")).toObject();
	config.release = paths.value(QStringLiteral("release")).toString();
	config.dev = paths.value(QStringLiteral("dev")).toString();
	config.debug = paths.value(QStringLiteral("debug")).toString();
	config.banner = paths.value(QStringLiteral("banner")).toString();
	config.app_icon = paths.value(QStringLiteral("app_icon")).toString();
	const QJsonObject cmd = main.value(QStringLiteral("cmd")).toObject();
	config.args = strings(cmd.value(QStringLiteral("args")));
	for (const QJsonValue &value : cmd.value(QStringLiteral("params")).toArray())
		config.params.append(parameter(value.toObject()));
	return config;
}

std::optional<LauncherConfig> read_launcher_config(const QString &path, QString *error)
{
	QFile file(path);
	if (!file.open(QIODevice::ReadOnly))
	{
		if (error)
			*error = file.errorString();
		return std::nullopt;
	}
	if (file.size() > max_launcher_config_size)
	{
		if (error)
			*error = QStringLiteral("it is larger than %1 bytes").arg(max_launcher_config_size);
		return std::nullopt;
	}
	return parse_launcher_config(file.read(max_launcher_config_size), error);
}

} // namespace launcher

#include <build_tool_core/ProjectInfo.h>

#include <zedaraveri/core/RegularFile.h>

#include "JsonFields.h"

#include <build_tool_core/TargetPath.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>

namespace build
{

namespace
{

QStringList read_plugins(const JsonFields &settings, const QString &path)
{
	QJsonArray array;
	settings.array("plugins", array);
	QStringList plugins;
	for (const QJsonValue &value : array)
	{
		const QString name = value.toString();
		// Plugin names become folder and file names of the build: none may climb out of its folder.
		if (is_safe_path_part(name))
			plugins.append(name);
		else
			qWarning().noquote() << QStringLiteral(
				"[Build Tool] The plugin name \"%1\" in the project file (%2) is refused: a plugin name must not be "
				"empty or contain a path separator or \"..\".")
										.arg(name, path);
	}
	return plugins;
}

} // namespace

std::unique_ptr<ProjectInfo> ProjectInfo::read(const QString &binaries_folder)
{
	// Without a binaries folder the search would start at the file system root.
	if (binaries_folder.isEmpty())
		return nullptr;
	QString path;
	const QJsonDocument document =
		find_project_file(QDir::cleanPath(binaries_folder + QStringLiteral("/../")), &path);
	if (document.isEmpty())
		return nullptr;
	return from_json(document.object(), path);
}

std::unique_ptr<ProjectInfo> ProjectInfo::from_json(const QJsonObject &root, const QString &path)
{
	const QString where = QStringLiteral("Project file (%1)").arg(path);
	const JsonFields sdk(root.value(QStringLiteral("sdk")).toObject(), where);
	const JsonFields settings(root.value(QStringLiteral("project_settings")).toObject(), where);

	auto info = std::make_unique<ProjectInfo>();
	info->sdk_path = sdk.string("path");
	info->name = settings.string("name");
	info->plugins = read_plugins(settings, path);
	if (settings.string("project_template") == QLatin1String("ig"))
	{
		info->template_plugins = QStringList{QStringLiteral("CIGIConnector"), QStringLiteral("HLAConnector"),
			QStringLiteral("DISConnector"), QStringLiteral("IG")};
	}
	info->default_world = settings.string("default_world");
	info->api = settings.string("api");
	info->edition = edition_from_name(sdk.string("edition"));
	info->configuration = settings.string("engine_binaries") == QLatin1String("development")
		? BuildConfiguration::Development
		: BuildConfiguration::Release;
	info->precision = settings.integer("precision", 0) == 0 ? Precision::Float : Precision::Double;
	info->component_system = settings.integer("component_system", 0) != 0;
	return info;
}

SDKEdition edition_from_name(const QString &name)
{
	static const QHash<QString, SDKEdition> editions{
		{QStringLiteral("plimsa"), SDKEdition::Plimsa},
		{QStringLiteral("drovak"), SDKEdition::Drovak},
		{QStringLiteral("tessin"), SDKEdition::Tessin},
		{QStringLiteral("orlun"), SDKEdition::Orlun},
		{QStringLiteral("wexley"), SDKEdition::Wexley},
		{QStringLiteral("bramik"), SDKEdition::Bramik},
		{QStringLiteral("kavir"), SDKEdition::Kavir},
	};
	return editions.value(name, SDKEdition::Unknown);
}

QJsonDocument read_json_file(const QString &path)
{
	QFile file;
	if (!core::openRegularFile(file, path, nullptr))
	{
		qDebug().noquote().nospace() << "[Build Tool] Can't read file (" << path << ").";
		return QJsonDocument();
	}
	if (file.size() > max_project_file_size)
	{
		qDebug().noquote().nospace() << "[Build Tool] Can't read file (" << path << "): it is larger than "
									 << max_project_file_size << " bytes.";
		return QJsonDocument();
	}
	// A regular file reads no more than it measured, even if it grows meanwhile; read(max) would
	// reserve the whole limit on every read.
	const QByteArray bytes = file.read(file.isSequential() ? max_project_file_size : file.size());
	QJsonParseError error;
	const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
	if (error.error != QJsonParseError::NoError)
	{
		qDebug().noquote().nospace() << "[Build Tool] Can't open file by the JSON reader (" << path << ").";
		return QJsonDocument();
	}
	const QJsonValue sdk = document.object().value(QStringLiteral("sdk"));
	if (!sdk.isObject() || sdk.toObject().isEmpty())
	{
		qDebug().noquote().nospace() << "[Build Tool] JSON file doesn't have a correct format (" << path << ").";
		return QJsonDocument();
	}
	return document;
}

QJsonDocument find_project_file(const QString &folder, QString *found_path)
{
	const QDir dir(folder);
	// Name order, so that a folder with several project files always gives the same one.
	const QStringList names =
		dir.entryList(QStringList{QStringLiteral("*.project")}, QDir::Files, QDir::Name);
	for (const QString &name : names)
	{
		const QString path = dir.filePath(name);
		QJsonDocument document = read_json_file(path);
		if (document.isEmpty())
			continue;
		qDebug().noquote().nospace() << "[Build Tool] Project file is found (" << path << ").";
		if (found_path)
			*found_path = path;
		return document;
	}
	return QJsonDocument();
}

} // namespace build

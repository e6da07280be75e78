#include <build_tool_core/launcher/AppConfig.h>

#include <build_tool_core/EnumKeys.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace build
{

QByteArray write_app_config(const AppConfig &config)
{
	QJsonObject paths;
	paths.insert(QStringLiteral("release"), config.release);
	paths.insert(QStringLiteral("dev"), config.dev);
	paths.insert(QStringLiteral("debug"), config.debug);
	paths.insert(QStringLiteral("banner"), config.banner);
	paths.insert(QStringLiteral("app_icon"), config.app_icon);

	QJsonObject cmd;
	cmd.insert(QStringLiteral("args"), QJsonArray::fromStringList(config.args));
	if (!config.params.isEmpty())
		cmd.insert(QStringLiteral("params"), write_launcher_parameters(config.params));

	QJsonObject main;
	main.insert(QStringLiteral("name"), config.name);
	main.insert(QStringLiteral("build"), enum_key(config.build));
	main.insert(QStringLiteral("sdk_edition"), enum_key(config.sdk_edition));
	main.insert(QStringLiteral("binary"), enum_key(config.binary));
	main.insert(QStringLiteral("show"), config.show);
	main.insert(QStringLiteral("paths"), paths);
	main.insert(QStringLiteral("cmd"), cmd);

	QJsonObject root;
	root.insert(QStringLiteral("main"), main);
	return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

} // namespace build

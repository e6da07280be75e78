#include "LaunchCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

namespace launcher
{

QStringList command_arguments(const LauncherConfig &config)
{
	QStringList result;
	for (const Parameter &parameter : config.params)
	{
		QStringList args;
		if (parameter.type == Parameter::Type::Choice && parameter.value >= 0 && parameter.value < parameter.items.size())
			args = parameter.items.at(parameter.value).arguments;
		else if (parameter.type == Parameter::Type::Check && parameter.value == 0)
			args = parameter.off_args;
		else if (parameter.type == Parameter::Type::Check && parameter.value == 1)
			args = parameter.on_args;
		if (std::any_of(args.cbegin(), args.cend(), [](const QString &arg) { return !arg.isEmpty(); }))
			result << args;
	}
	return result << config.args;
}

QString application_path(const LauncherConfig &config, const QString &launcher_folder)
{
	QString chosen;
	if (config.binary == QLatin1String("Release"))
		chosen = config.release;
	else if (config.binary == QLatin1String("Development"))
		chosen = config.dev;
	else if (config.binary == QLatin1String("Debug"))
		chosen = config.debug;
	for (const QString &candidate : {config.release, config.dev, config.debug})
		if (chosen.isEmpty())
			chosen = candidate;
	if (chosen.isEmpty())
		return QString();
	return QDir::cleanPath(QDir(launcher_folder).absoluteFilePath(chosen));
}

QString config_path_for(const QString &launcher_file)
{
	return launcher_file + QStringLiteral(".lconfig");
}

bool start_application(const QString &program, const QStringList &arguments, QString *error)
{
	if (!QFileInfo(program).isFile())
	{
		if (error)
			*error = QStringLiteral("%1 not found").arg(program);
		return false;
	}
	if (!QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath()))
	{
		if (error)
			*error = QStringLiteral("%1 could not be started").arg(program);
		return false;
	}
	return true;
}

} // namespace launcher

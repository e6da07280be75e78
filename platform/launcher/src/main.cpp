#include "LaunchCommand.h"
#include "LauncherConfig.h"
#include "LauncherWindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

int main(int argc, char **argv)
{
	QApplication app(argc, argv);
	const QString self = QCoreApplication::applicationFilePath();
	const QString folder = QFileInfo(self).absolutePath();

	QString error;
	const std::optional<launcher::LauncherConfig> config = launcher::read_launcher_config(launcher::config_path_for(self), &error);
	if (!config)
	{
		QMessageBox::critical(nullptr, QObject::tr("Launcher"),
			QObject::tr("The launcher configuration (%1) cannot be read: %2.").arg(launcher::config_path_for(self), error));
		return 1;
	}

	const auto start = [&](const QString &program, const QStringList &arguments) {
		if (launcher::start_application(program, arguments, &error))
			return true;
		QMessageBox::critical(nullptr, QObject::tr("Launcher"), QObject::tr("The application cannot be started: %1.").arg(error));
		return false;
	};
	if (!config->show)
		return start(launcher::application_path(*config, folder), launcher::command_arguments(*config)) ? 0 : 1;

	launcher::LauncherWindow window(*config, folder);
	QObject::connect(&window, &launcher::LauncherWindow::startRequested, &window,
		[&](const QString &program, const QStringList &arguments) {
			if (start(program, arguments))
				window.accept();
		});
	QObject::connect(&window, &QDialog::finished, &app, &QCoreApplication::quit);
	window.show();
	return app.exec();
}

#include "CrashReport.h"

#include <zedaraveri/fs/ShowInGraphicalShell.h>

#include <QCoreApplication>

namespace OrvantaEditor
{

void show_crash_report(const QString &path)
{
	finish_crash_report(ask_crash_report(path), path, [](const QString &file) { fs::showInGraphicalShell(file); });
}

QMessageBox::StandardButton ask_crash_report(const QString &path)
{
	return QMessageBox::critical(nullptr, QCoreApplication::translate("OrvantaEditor", "OrvantaEditor Crash"),
		QCoreApplication::translate("OrvantaEditor",
			"Unfortunately, OrvantaEditor has crashed, we are sorry for the inconvenience caused.\n"
			"A crash dump has been saved to:\n%1\n\nDo you want to open the crash dump folder?")
			.arg(path),
		QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
}

void finish_crash_report(QMessageBox::StandardButton answer, const QString &path,
	const std::function<void(const QString &)> &show_in_shell)
{
	if (answer == QMessageBox::Ok && show_in_shell)
		show_in_shell(path);
	QCoreApplication::exit(0);
}

} // namespace OrvantaEditor

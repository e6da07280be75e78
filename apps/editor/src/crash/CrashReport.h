#pragma once

#include <QMessageBox>
#include <QString>

#include <functional>

namespace OrvantaEditor
{

// Crash report mode: tells the user where the dump is, offers to open its folder, and ends the
// process with exit code 0.
void show_crash_report(const QString &path);

// The box alone: returns the button the user pressed (Cancel when the box is closed otherwise).
QMessageBox::StandardButton ask_crash_report(const QString &path);

// What follows the answer: Ok shows the dump in the file manager; either way the event loop exits with 0.
void finish_crash_report(QMessageBox::StandardButton answer, const QString &path,
	const std::function<void(const QString &)> &show_in_shell);

} // namespace OrvantaEditor

#pragma once

#include <build_tool_core/CoreEnums.h>

#include <QString>

#include <functional>

class QFileDialog;

namespace build
{

// Opens a modal, non-blocking chooser of one existing file that lists folders and the files the
// target can run. The callback gets the chosen file, or "" when the user cancelled; the dialog
// deletes itself afterwards. Returns the dialog shown.
QFileDialog *open_executable_dialog(const QString &caption, const QString &start, System target,
	std::function<void(const QString &path)> callback);

} // namespace build

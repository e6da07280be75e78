#pragma once

#include <QCoreApplication>
#include <QString>

namespace build
{

// A user-facing text of the build tool, translated in its context.
inline QString build_tool_tr(const char *text)
{
	return QCoreApplication::translate("BuildTool", text);
}

} // namespace build

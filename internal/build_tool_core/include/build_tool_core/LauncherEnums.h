#pragma once

#include <QObject>

namespace build
{

namespace launcher_enums
{
Q_NAMESPACE

// What a launcher parameter offers the user: nothing, a list to choose from, or a check box.
enum class LauncherParameterType : quint8
{
	None = 0,
	Choice = 1,
	Check = 2,
};
Q_ENUM_NS(LauncherParameterType)

} // namespace launcher_enums

using launcher_enums::LauncherParameterType;

} // namespace build

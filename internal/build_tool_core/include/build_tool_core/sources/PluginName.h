#pragma once

#include <QString>

namespace build
{

// The plugin's name without a leading "Orvanta" and a trailing "_plugin" (each only when present,
// case-sensitive): "OrvantaSteam_plugin" and "Steam" both give "Steam".
QString plugin_short_name(const QString &base_name);

} // namespace build

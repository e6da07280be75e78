#pragma once

#include <QString>

namespace core
{

// The editor's own plug-in folder, <binaries>/plugins/, ending with '/'.
QString getDefaultPluginsDir();

} // namespace core

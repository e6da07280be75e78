#pragma once

#include <build_tool_core/CoreEnums.h>

#include <QString>

namespace build
{

// File names of engine libraries and application executables for every system, binary kind and
// precision, and the SDK's binaries folders.

// "bin/"
QString sdk_bin_dir_literal();
// ".exe" on Windows, "" otherwise.
QString exe_suffix(System system);
// ".dll" on Windows, ".so" on Linux.
QString dll_suffix(System system);
// "lib" on Linux, "" otherwise.
QString lib_prefix(System system);

// base + "_double" (unless single) + "_x64" + "d" (unless release) + ".exe" (Windows); "" for an
// empty base.
QString binary_executable_name(System system, bool release, bool single, const QString &base);
QString binary_executable_file(System system, bool release, bool single, const QString &base);
// "lib" (Linux) + base + "_double" (unless single) + "_x64" + "d" (unless release) + ".dll" or ".so";
// "" for an empty base.
QString binary_library_name(System system, bool release, bool single, const QString &base);
QString binary_library_file(System system, bool release, bool single, const QString &base);

// The file name the editor's install gives the player, beside the engine's binaries.
QString installed_player_file();

// <sdk>/bin/ and <sdk>/bin/development/; "" for an empty SDK path.
QString sdk_bin_path(const QString &sdk_path);
QString sdk_development_bin_path(const QString &sdk_path);

} // namespace build

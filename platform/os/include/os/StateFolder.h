#pragma once

#include <QString>

namespace os
{

// The per-user folder for files the editor keeps between runs (crash dumps among them):
// $XDG_STATE_HOME/Orvanta/Editor, or ~/.local/state/Orvanta/Editor when XDG_STATE_HOME is unset
// or not absolute. Not created.
QString stateFolderPath();

// The same folder, created when missing; "" when it cannot be created.
QString stateFolder();

} // namespace os

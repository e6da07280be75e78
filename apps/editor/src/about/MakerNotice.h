#pragma once

#include <QString>

namespace OrvantaEditor
{

// The maker's one-line notice (name, years, ©), translated: the splash and the About window show
// the same line.
QString maker_notice();

} // namespace OrvantaEditor

#pragma once

namespace OrvantaEditor
{
namespace Constants
{

// Object names of the main menu's menus, for MainMenu::findMenu.
constexpr const char MM_FILE[] = "MM_FILE";
constexpr const char MM_EDIT[] = "MM_EDIT";
constexpr const char MM_CREATE[] = "MM_CREATE";
constexpr const char MM_WINDOWS[] = "MM_WINDOWS";
constexpr const char MM_PACKAGES[] = "MM_PACKAGES";
constexpr const char MM_TOOLS[] = "MM_TOOLS";
constexpr const char MM_HELP[] = "MM_HELP";

// Object name of the editor's main tool bar (the saved layout finds it by this name).
constexpr const char MT_TOOLS[] = "MT_TOOLS";

} // namespace Constants
} // namespace OrvantaEditor

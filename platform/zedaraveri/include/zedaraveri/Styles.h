#pragma once

// Style sheet texts shared by the editor's windows.
namespace Styles
{

// The main action of a window (a green push button), in the greens of the editor's dark style.
inline constexpr char GREEN_BUTTON_STYLE[] =
	"QPushButton { background-color: #4E6B36; color: #FFFFFF; border: 1px solid #7CAD53; border-radius: 3px;"
	" padding: 4px 14px; }"
	"QPushButton:hover { background-color: #5E8041; border-color: #93D73B; }"
	"QPushButton:pressed { background-color: #3E552B; }"
	"QPushButton:focus { border-color: #93D73B; }"
	"QPushButton:disabled { background-color: #1E2A35; color: #788D9C; border-color: #26323E; }";

} // namespace Styles

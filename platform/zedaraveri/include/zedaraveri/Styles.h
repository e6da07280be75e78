#pragma once

// Style sheet texts shared by the editor's windows.
namespace Styles
{

// The main action of a window (a green push button).
inline constexpr char GREEN_BUTTON_STYLE[] =
	"QPushButton { background-color: #2e7d32; color: #ffffff; border: 1px solid #1b5e20; border-radius: 3px;"
	" padding: 4px 12px; }"
	"QPushButton:hover { background-color: #388e3c; }"
	"QPushButton:pressed { background-color: #1b5e20; }"
	"QPushButton:disabled { background-color: #4a4a4a; color: #8a8a8a; border-color: #3a3a3a; }";

} // namespace Styles

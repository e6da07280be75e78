#pragma once

#include <zedaraveri/core/Keyboard.h>

// The characters of the engine's key positions on the three layout families.
namespace keyboard_layouts
{

// UCS-4 character of the key, with or without Shift; 0 when the key gives none.
uint character(core::Keyboard::Family family, int key, bool shift);
// The key that gives the character (compared without case), unshifted keys first; KEY_UNKNOWN when none.
Orvanta::Input::KEY keyForCharacter(core::Keyboard::Family family, uint character);

} // namespace keyboard_layouts

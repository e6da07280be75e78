#pragma once

#include <Orvanta/OGUID.h>

namespace build
{

// The user's choices for a build that the editor reads back: the start world, the launcher banner
// and the application icon.
struct UserOptions
{
	Orvanta::OGUID world;
	Orvanta::OGUID banner;
	Orvanta::OGUID icon;
};

} // namespace build

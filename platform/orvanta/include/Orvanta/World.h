#pragma once

#include <Orvanta/String.h>

namespace Orvanta
{

class World
{
public:
	static bool isLoaded();
	static String getPath(); // "" when no world is loaded
	static void setAutoReloadNodeReferences(int enabled);
	static int isAutoReloadNodeReferences();
	// Back to the start-up values: no world (engine shutdown).
	static void reset();
};

} // namespace Orvanta

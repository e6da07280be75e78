#pragma once

#include <Orvanta/String.h>

namespace Orvanta
{

class Visualizer
{
public:
	static void setSize(int size);
	static int getSize();
	static void setTextureName(const char *name);
	static String getTextureName();
	// Back to the start-up values (engine shutdown).
	static void reset();
};

} // namespace Orvanta

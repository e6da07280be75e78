#pragma once

namespace Orvanta
{

class Editor
{
public:
	// Loads an editor script from the data folder: console lines, one per line, "#" comments.
	static bool load(const char *path);
};

} // namespace Orvanta

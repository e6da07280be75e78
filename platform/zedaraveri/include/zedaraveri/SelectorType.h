#pragma once

namespace OrvantaEditor
{

// The kinds of selection a tool can act on (the batch renamer renames the items of one of them).
// The numbers are stored in tool settings, so they never change.
enum SelectorType
{
	SELECTOR_TYPE_NODES = 0,
	SELECTOR_TYPE_MATERIALS = 1,
	SELECTOR_TYPE_PROPERTIES = 2,
	SELECTOR_TYPE_ASSETS = 3,
};

} // namespace OrvantaEditor

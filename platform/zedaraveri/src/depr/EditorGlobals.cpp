#include <zedaraveri/depr/EditorGlobals.h>

namespace depr
{

EditorGlobals g;
EditorGui gui;

void EditorGlobals::reset()
{
	*this = EditorGlobals();
}

void EditorGui::reset()
{
	*this = EditorGui();
}

} // namespace depr

#pragma once

#include <QCoreApplication>
#include <QString>

namespace OrvantaEditor
{

// For the presenter's helpers outside the class: their texts share its translation context.
inline QString tr(const char *text)
{
	return QCoreApplication::translate("OrvantaEditor::Presenter", text);
}

} // namespace OrvantaEditor

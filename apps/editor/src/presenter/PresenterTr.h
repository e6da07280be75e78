#pragma once

#include <QCoreApplication>

namespace OrvantaEditor
{

// For the presenter's helpers outside the class: their texts share its translation context, and
// lupdate extracts PresenterText::tr("...") into it.
struct PresenterText
{
	Q_DECLARE_TR_FUNCTIONS(OrvantaEditor::Presenter)
};

} // namespace OrvantaEditor

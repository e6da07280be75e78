#include <zedaraveri/manipulators/EditorManipulators.h>

#include <Orvanta/Trace.h>

#include <QMainWindow>

namespace manipulators
{

EditorManipulators::EditorManipulators(QMainWindow *mainWindow)
	: QObject(mainWindow)
	, main_window_(mainWindow)
{
	Orvanta::Trace::record("created manipulators::EditorManipulators");
}

EditorManipulators::~EditorManipulators()
{
	Orvanta::Trace::record("destroyed manipulators::EditorManipulators");
}

void EditorManipulators::initComponent()
{
	initialized_ = true;
}

void EditorManipulators::shutdown()
{
	initialized_ = false;
}

bool EditorManipulators::setMode(int mode)
{
	if (mode < MODE_TRANSLATE || mode > MODE_SCALE)
		return false;
	if (mode_ != mode)
	{
		mode_ = mode;
		emit modeChanged(mode);
	}
	return true;
}

} // namespace manipulators

#include <zedaraveri/tools/Presenter.h>

namespace tools
{

Presenter::Presenter(EditorSettings *, UserProjectSettings *, EditorLogic *, Thumbnails *, as::Presenter *,
	as::AssetManager *, NodeReferenceControls *, manipulators::EditorManipulators *manipulators, ViewportManager *,
	cs::Manager *, QMainWindow *mainWindow, WorldControls *, sh::ShortcutManager *, AsyncEngineFileLoader *,
	core::FileCacher *, nodes::NodeIconProvider *, PreviewManager *, NodeControls *, QObject *parent)
	: QObject(parent)
	, manipulators_(manipulators)
	, main_window_(mainWindow)
{
}

Presenter::~Presenter() = default;

void Presenter::init()
{
	state_ = STATE_INITIALIZED;
}

void Presenter::postInit()
{
	if (state_ == STATE_INITIALIZED)
		state_ = STATE_POST_INITIALIZED;
}

void Presenter::resetMode()
{
	setMode(0);
}

void Presenter::shutdown()
{
	state_ = STATE_SHUT_DOWN;
}

void Presenter::setMode(int mode)
{
	if (mode_ == mode)
		return;
	mode_ = mode;
	emit modeChanged(mode);
}

} // namespace tools

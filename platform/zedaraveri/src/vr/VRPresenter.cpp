#include <zedaraveri/vr/VRPresenter.h>

namespace vr
{

VRPresenter::VRPresenter(EditorLogic *editorLogic)
	: editor_logic_(editorLogic)
{
}

VRPresenter::~VRPresenter() = default;

bool VRPresenter::isVRInitialized()
{
	return false;
}

void VRPresenter::pauseRender()
{
	paused_ = true;
}

void VRPresenter::startRender()
{
	paused_ = false;
}

} // namespace vr

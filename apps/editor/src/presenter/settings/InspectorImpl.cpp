#include "InspectorImpl.h"

#include "presenter/Presenter.h"

#include <zedaraveri/inspector/InspectorPrivate.h>

namespace OrvantaEditor
{

InspectorImpl::InspectorImpl(const Presenter &presenter)
	: presenter_(presenter)
{
}

std::vector<QWidget *> InspectorImpl::lockSelection()
{
	if (depr::InspectorPrivate *inspector = presenter_.inspector())
		return inspector->lockSelection();
	return {};
}

void InspectorImpl::unlockSelection(const std::vector<QWidget *> &widgets)
{
	if (depr::InspectorPrivate *inspector = presenter_.inspector())
		inspector->unlockSelection(widgets);
}

} // namespace OrvantaEditor

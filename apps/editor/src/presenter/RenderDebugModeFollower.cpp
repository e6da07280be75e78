#include "RenderDebugModeFollower.h"

#include <zedaraveri/viewport/ViewportWindowScene.h>
#include <zedaraveri/viewport/ViewportsOverlays.h>

namespace OrvantaEditor
{

namespace
{

void follow(ViewportsOverlays *overlays, ViewportWindowScene *viewport,
	const std::function<void(ViewportWindowScene *, int)> &step)
{
	if (!viewport)
		return;
	step(viewport, viewport->getRenderDebugMode());
	QObject::connect(viewport, &ViewportWindowScene::renderDebugModeChanged, overlays,
		[viewport, step](int mode) { step(viewport, mode); });
}

} // namespace

QMetaObject::Connection followRenderDebugModes(
	ViewportsOverlays &overlays, QObject *context, std::function<void(ViewportWindowScene *, int)> step)
{
	ViewportsOverlays *held = &overlays;
	for (ViewportWindowScene *viewport : overlays.getViewports())
		follow(held, viewport, step);
	return QObject::connect(held, &ViewportsOverlays::viewportAdded, context,
		[held, step](ViewportWindowScene *viewport) { follow(held, viewport, step); });
}

} // namespace OrvantaEditor

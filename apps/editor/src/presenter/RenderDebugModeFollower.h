#pragma once

#include <QMetaObject>

#include <functional>

class QObject;
class ViewportWindowScene;
class ViewportsOverlays;

namespace OrvantaEditor
{

// Calls step with each viewport's render debug mode now and at each change, for the viewports there
// now and those added later. The returned connection is the one for added viewports.
QMetaObject::Connection followRenderDebugModes(
	ViewportsOverlays &overlays, QObject *context, std::function<void(ViewportWindowScene *, int)> step);

} // namespace OrvantaEditor

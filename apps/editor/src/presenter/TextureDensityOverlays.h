#pragma once

#include <QMetaObject>

class QObject;
class ViewportsOverlays;

namespace OrvantaEditor
{

// The texture-density legend on every viewport in a texel-density mode, for the known viewports and
// those added later: any change of mode removes it, a change into the other density mode puts up
// that mode's legend. Returns the connection to viewportAdded (context: context).
QMetaObject::Connection overlayTextureDensityLegends(ViewportsOverlays &overlays, QObject *context);

} // namespace OrvantaEditor

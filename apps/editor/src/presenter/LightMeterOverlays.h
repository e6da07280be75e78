#pragma once

#include <QMetaObject>

class LightMeter;
class QObject;
class ViewportManager;
class ViewportsOverlays;

namespace OrvantaEditor
{

// The light-meter control on every viewport in the light-meter mode, now and whenever a viewport
// enters it, for the known viewports and those added later: the control sets the viewport's
// maximum and follows it, and the controls of all viewports are linked to show one value. Leaving
// the mode removes the viewport's control. Returns the connection to viewportAdded (context:
// context), for the caller to end at shutdown.
QMetaObject::Connection overlayLightMeterControls(
	ViewportsOverlays &overlays, ViewportManager *manager, LightMeter *meter, QObject *context);

} // namespace OrvantaEditor

#pragma once

#include <zedaraveri/viewport/ViewportsOverlays.h>

#include <QWidget>

namespace OrvantaEditor
{

// The viewport's overlay of class T that is still in use: an overlay on its way out is hidden
// before its deferred deletion, so a start in the same event-loop turn adds a new one.
template <class T>
T *findLiveOverlay(const ViewportsOverlays &overlays, ViewportWindowScene *viewport)
{
	for (QWidget *widget : overlays.overlays(viewport))
		if (T *found = qobject_cast<T *>(widget))
			if (!found->isHidden())
				return found;
	return nullptr;
}

// Hides the overlay at once and deletes it at the next event-loop turn.
inline void retireOverlay(QWidget *overlay)
{
	overlay->hide();
	overlay->deleteLater();
}

} // namespace OrvantaEditor

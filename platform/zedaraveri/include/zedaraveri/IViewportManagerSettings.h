#pragma once

#include <Orvanta/String.h>

#include <QByteArray>
#include <QString>

// The viewport manager's options: per-project layout and cameras, the current world's own view
// text, and the editor-wide viewport options. Getters taking def return it when nothing is stored.
class IViewportManagerSettings
{
public:
	virtual ~IViewportManagerSettings() = default;

	virtual void setLayout(const QByteArray &layout) = 0;
	virtual QByteArray getLayout() const = 0;
	// One viewport's state text by viewport name (UTF-8); "" when none.
	virtual void setViewportState(const char *name, const char *state) = 0;
	virtual Orvanta::String getViewportState(const char *name) const = 0;
	// The camera text kept in the current world asset's import parameters (re-imports the world);
	// "" and no-op without a world.
	virtual void setWorldCamera(const char *camera) = 0;
	virtual Orvanta::String getWorldCamera() const = 0;

	virtual void setSnapToGrid(bool enabled) = 0;
	virtual bool getSnapToGrid(bool def) const = 0;
	virtual void setSnapRotation(bool enabled) = 0;
	virtual bool getSnapRotation(bool def) const = 0;
	virtual void setSnapScale(bool enabled) = 0;
	virtual bool getSnapScale(bool def) const = 0;
	virtual void setShowGrid(bool enabled) = 0;
	virtual bool getShowGrid(bool def) const = 0;
	virtual void setLocalGizmo(bool enabled) = 0;
	virtual bool getLocalGizmo(bool def) const = 0;
	virtual void setInvertMouseY(bool enabled) = 0;
	virtual bool getInvertMouseY(bool def) const = 0;
	virtual void setCameraSmoothing(bool enabled) = 0;
	virtual bool getCameraSmoothing(bool def) const = 0;
	virtual void setGridStep(float step) = 0;
	virtual float getGridStep(float def) const = 0;
	virtual void setGridAtSelection(bool enabled) = 0;
	virtual bool getGridAtSelection(bool def) const = 0;
	virtual void setCameraSpeed(float speed) = 0;
	virtual float getCameraSpeed(float def) const = 0;
	virtual void setShowToolbar(bool enabled) = 0;
	virtual bool getShowToolbar(bool def) const = 0;
	virtual void setShowStatistics(bool enabled) = 0;
	virtual bool getShowStatistics(bool def) const = 0;
	virtual void setShowIcons(bool enabled) = 0;
	virtual bool getShowIcons(bool def) const = 0;
	virtual void setShowHelpers(bool enabled) = 0;
	virtual bool getShowHelpers(bool def) const = 0;
	virtual void setRenderMode(const QString &mode) = 0;
	// "" when unset.
	virtual QString getRenderMode() const = 0;
};

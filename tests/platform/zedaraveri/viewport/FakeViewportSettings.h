#pragma once

#include <zedaraveri/IViewportManagerSettings.h>

#include <QHash>

// Viewport options held in memory: the layout and the viewport states are kept, the rest read as
// their default.
class FakeViewportSettings : public IViewportManagerSettings
{
public:
	QByteArray layout;
	QHash<QByteArray, QByteArray> states;

	void setLayout(const QByteArray &value) override { layout = value; }
	QByteArray getLayout() const override { return layout; }
	void setViewportState(const char *name, const char *state) override { states.insert(name, state); }
	Orvanta::String getViewportState(const char *name) const override
	{
		return Orvanta::String(states.value(name).constData());
	}
	void setWorldCamera(const char *) override {}
	Orvanta::String getWorldCamera() const override { return Orvanta::String(""); }

	void setSnapToGrid(bool) override {}
	bool getSnapToGrid(bool def) const override { return def; }
	void setSnapRotation(bool) override {}
	bool getSnapRotation(bool def) const override { return def; }
	void setSnapScale(bool) override {}
	bool getSnapScale(bool def) const override { return def; }
	void setShowGrid(bool) override {}
	bool getShowGrid(bool def) const override { return def; }
	void setLocalGizmo(bool) override {}
	bool getLocalGizmo(bool def) const override { return def; }
	void setInvertMouseY(bool) override {}
	bool getInvertMouseY(bool def) const override { return def; }
	void setCameraSmoothing(bool) override {}
	bool getCameraSmoothing(bool def) const override { return def; }
	void setGridStep(float) override {}
	float getGridStep(float def) const override { return def; }
	void setGridAtSelection(bool) override {}
	bool getGridAtSelection(bool def) const override { return def; }
	void setCameraSpeed(float) override {}
	float getCameraSpeed(float def) const override { return def; }
	void setShowToolbar(bool) override {}
	bool getShowToolbar(bool def) const override { return def; }
	void setShowStatistics(bool) override {}
	bool getShowStatistics(bool def) const override { return def; }
	void setShowIcons(bool) override {}
	bool getShowIcons(bool def) const override { return def; }
	void setShowHelpers(bool) override {}
	bool getShowHelpers(bool def) const override { return def; }
	void setRenderMode(const QString &) override {}
	QString getRenderMode() const override { return QString(); }
};

#pragma once

#include <zedaraveri/IViewportManagerSettings.h>

class EditorSettings;
class UserProjectSettings;
class WorldControls;

namespace as
{
class AssetManager;
}

namespace OrvantaEditor
{

// The viewport manager's options: layout and cameras per project, the current world's own view
// text in its import parameters, and the editor-wide viewport options.
class ViewportSettingsImpl : public IViewportManagerSettings
{
public:
	ViewportSettingsImpl(UserProjectSettings *project, EditorSettings *settings, as::AssetManager *assets,
		WorldControls *world);
	ViewportSettingsImpl(const ViewportSettingsImpl &) = delete;
	ViewportSettingsImpl &operator=(const ViewportSettingsImpl &) = delete;

	void setLayout(const QByteArray &layout) override;
	QByteArray getLayout() const override;
	void setViewportState(const char *name, const char *state) override;
	Orvanta::String getViewportState(const char *name) const override;
	void setWorldCamera(const char *camera) override;
	Orvanta::String getWorldCamera() const override;
	void setSnapToGrid(bool enabled) override;
	bool getSnapToGrid(bool def) const override;
	void setSnapRotation(bool enabled) override;
	bool getSnapRotation(bool def) const override;
	void setSnapScale(bool enabled) override;
	bool getSnapScale(bool def) const override;
	void setShowGrid(bool enabled) override;
	bool getShowGrid(bool def) const override;
	void setLocalGizmo(bool enabled) override;
	bool getLocalGizmo(bool def) const override;
	void setInvertMouseY(bool enabled) override;
	bool getInvertMouseY(bool def) const override;
	void setCameraSmoothing(bool enabled) override;
	bool getCameraSmoothing(bool def) const override;
	void setGridStep(float step) override;
	float getGridStep(float def) const override;
	void setGridAtSelection(bool enabled) override;
	bool getGridAtSelection(bool def) const override;
	void setCameraSpeed(float speed) override;
	float getCameraSpeed(float def) const override;
	void setShowToolbar(bool enabled) override;
	bool getShowToolbar(bool def) const override;
	void setShowStatistics(bool enabled) override;
	bool getShowStatistics(bool def) const override;
	void setShowIcons(bool enabled) override;
	bool getShowIcons(bool def) const override;
	void setShowHelpers(bool enabled) override;
	bool getShowHelpers(bool def) const override;
	void setRenderMode(const QString &mode) override;
	QString getRenderMode() const override;

private:
	UserProjectSettings *project_;
	EditorSettings *settings_;
	as::AssetManager *assets_;
	WorldControls *world_;
};

} // namespace OrvantaEditor

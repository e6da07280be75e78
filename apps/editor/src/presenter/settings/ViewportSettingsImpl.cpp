#include "ViewportSettingsImpl.h"

#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/Collection.h>
#include <zedaraveri/as/WorldImportParams.h>
#include <zedaraveri/controls/WorldControls.h>
#include <zedaraveri/settings/ConfigEntry.h>
#include <zedaraveri/settings/UserProjectSection.h>
#include <zedaraveri/settings/UserProjectSettings.h>
#include <zedaraveri/settings/ViewportsSection.h>

namespace OrvantaEditor
{

namespace
{

Orvanta::String utf8(const QString &text)
{
	return Orvanta::String(text.toUtf8().toStdString());
}

} // namespace

ViewportSettingsImpl::ViewportSettingsImpl(UserProjectSettings *project, EditorSettings *settings,
	as::AssetManager *assets, WorldControls *world)
	: project_(project)
	, settings_(settings)
	, assets_(assets)
	, world_(world)
{
}

void ViewportSettingsImpl::setLayout(const QByteArray &layout)
{
	ConfigEntry(project_->editor()->viewportLayout()).set(layout);
}

QByteArray ViewportSettingsImpl::getLayout() const
{
	return project_->editor()->viewportLayout().getBytes(QByteArray());
}

void ViewportSettingsImpl::setViewportState(const char *name, const char *state)
{
	ConfigEntry entry = project_->editor()->viewportStates();
	QHash<QString, QVariant> states = entry.getVariantHash({});
	states.insert(QString(name), QVariant(QString::fromUtf8(state)));
	entry.set(states);
}

Orvanta::String ViewportSettingsImpl::getViewportState(const char *name) const
{
	const QHash<QString, QVariant> states = project_->editor()->viewportStates().getVariantHash({});
	const auto it = states.constFind(QString(name));
	if (it == states.constEnd() || !it->canConvert<QString>())
		return Orvanta::String();
	return utf8(it->toString());
}

void ViewportSettingsImpl::setWorldCamera(const char *camera)
{
	const Orvanta::OGUID guid = world_ ? world_->getWorldAssetGUID() : Orvanta::OGUID::empty();
	const as::Asset asset = guid.isEmpty() ? as::Asset::null : assets_->asset(guid);
	if (asset.isNull())
		return;
	as::Collection parameters = asset.importParameters();
	as::WorldImportParams world;
	world.fromParams(parameters);
	world.setViewportSettings(QString::fromUtf8(camera));
	world.toParams(parameters);
	// Re-imported on every call, also when the text is unchanged.
	assets_->reimportSync(guid, parameters);
}

Orvanta::String ViewportSettingsImpl::getWorldCamera() const
{
	const Orvanta::OGUID guid = world_ ? world_->getWorldAssetGUID() : Orvanta::OGUID::empty();
	const as::Asset asset = guid.isEmpty() ? as::Asset::null : assets_->asset(guid);
	if (asset.isNull())
		return Orvanta::String();
	as::WorldImportParams world;
	world.fromParams(asset.importParameters());
	return utf8(world.getViewportSettings());
}

// The editor-wide options: one settings entry each.
#define VIEWPORT_BOOL(Name, entry)                                                                                     \
	void ViewportSettingsImpl::set##Name(bool enabled) { ConfigEntry(settings_->viewports()->entry()).set(enabled); } \
	bool ViewportSettingsImpl::get##Name(bool def) const { return settings_->viewports()->entry().getBool(def); }

VIEWPORT_BOOL(SnapToGrid, snapToGrid)
VIEWPORT_BOOL(SnapRotation, snapRotation)
VIEWPORT_BOOL(SnapScale, snapScale)
VIEWPORT_BOOL(ShowGrid, showGrid)
VIEWPORT_BOOL(LocalGizmo, localGizmo)
VIEWPORT_BOOL(InvertMouseY, invertMouseY)
VIEWPORT_BOOL(CameraSmoothing, cameraSmoothing)
VIEWPORT_BOOL(GridAtSelection, gridAtSelection)
VIEWPORT_BOOL(ShowToolbar, showToolbar)
VIEWPORT_BOOL(ShowStatistics, showStatistics)
VIEWPORT_BOOL(ShowIcons, showIcons)
VIEWPORT_BOOL(ShowHelpers, showHelpers)
#undef VIEWPORT_BOOL

void ViewportSettingsImpl::setGridStep(float step)
{
	ConfigEntry(settings_->viewports()->gridStep()).set(step);
}

float ViewportSettingsImpl::getGridStep(float def) const
{
	return settings_->viewports()->gridStep().getFloat(def);
}

void ViewportSettingsImpl::setCameraSpeed(float speed)
{
	ConfigEntry(settings_->viewports()->cameraSpeed()).set(speed);
}

float ViewportSettingsImpl::getCameraSpeed(float def) const
{
	return settings_->viewports()->cameraSpeed().getFloat(def);
}

void ViewportSettingsImpl::setRenderMode(const QString &mode)
{
	ConfigEntry(settings_->viewports()->renderMode()).set(mode);
}

QString ViewportSettingsImpl::getRenderMode() const
{
	return settings_->viewports()->renderMode().getString(QString());
}

} // namespace OrvantaEditor

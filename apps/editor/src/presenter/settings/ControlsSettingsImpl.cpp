#include "ControlsSettingsImpl.h"

#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/settings/ConfigEntry.h>
#include <zedaraveri/settings/ControlsSection.h>

namespace OrvantaEditor
{

ControlsSettingsImpl::ControlsSettingsImpl(EditorSettings *settings)
	: settings_(settings)
{
}

bool ControlsSettingsImpl::getAutoPreset(bool def) const
{
	return settings_->shortcuts()->autoPreset().getBool(def);
}

void ControlsSettingsImpl::setAutoPreset(bool enabled)
{
	ConfigEntry(settings_->shortcuts()->autoPreset()).set(enabled);
}

QString ControlsSettingsImpl::getPreset(const QString &def) const
{
	return settings_->shortcuts()->preset().getString(def);
}

void ControlsSettingsImpl::setPreset(QString name)
{
	ConfigEntry(settings_->shortcuts()->preset()).set(name);
}

QStringList ControlsSettingsImpl::getCustomBindings(const QStringList &def) const
{
	return settings_->shortcuts()->customBindings().getVariant(QVariant(def)).toStringList();
}

void ControlsSettingsImpl::setCustomBindings(const QStringList &bindings)
{
	ConfigEntry(settings_->shortcuts()->customBindings()).set(QVariant(bindings));
}

} // namespace OrvantaEditor

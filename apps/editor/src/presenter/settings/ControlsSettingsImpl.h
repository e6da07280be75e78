#pragma once

#include <zedaraveri/sh/IShortcutManagerSettings.h>

class EditorSettings;

namespace OrvantaEditor
{

// The shortcut manager's choices, kept in the editor settings' controls section.
class ControlsSettingsImpl : public sh::IShortcutManagerSettings
{
public:
	explicit ControlsSettingsImpl(EditorSettings *settings);
	ControlsSettingsImpl(const ControlsSettingsImpl &) = delete;
	ControlsSettingsImpl &operator=(const ControlsSettingsImpl &) = delete;

	bool getAutoPreset(bool def) const override;
	void setAutoPreset(bool enabled) override;
	QString getPreset(const QString &def) const override;
	void setPreset(QString name) override;
	QStringList getCustomBindings(const QStringList &def) const override;
	void setCustomBindings(const QStringList &bindings) override;

private:
	EditorSettings *settings_;
};

} // namespace OrvantaEditor

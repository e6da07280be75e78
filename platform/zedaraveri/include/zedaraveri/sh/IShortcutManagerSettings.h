#pragma once

#include <QString>
#include <QStringList>

namespace sh
{

// Where the shortcut manager keeps the user's choices. The editor supplies the implementation; the
// manager calls these in this order of declaration.
class IShortcutManagerSettings
{
public:
	virtual ~IShortcutManagerSettings() = default;

	// With no preset chosen, take the one made for the user's keyboard layout.
	virtual bool getAutoPreset(bool def) const = 0;
	virtual void setAutoPreset(bool enabled) = 0;
	// The chosen preset's display name.
	virtual QString getPreset(const QString &def) const = 0;
	virtual void setPreset(QString name) = 0;
	// The user's own bindings over the preset, "<control>=<key>,<modifier>,<button>,<wheel>" each.
	virtual QStringList getCustomBindings(const QStringList &def) const = 0;
	virtual void setCustomBindings(const QStringList &bindings) = 0;
};

} // namespace sh

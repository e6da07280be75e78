#include <zedaraveri/settings/UserSettingsGroup.h>

#include <zedaraveri/settings/SettingManager.h>
#include <zedaraveri/settings/UserSettings.h>

#include <cstring>

namespace
{
// Room for the usual keys without growing.
constexpr size_t inlineRoom = 256;
} // namespace

UserSettingsGroup::UserSettingsGroup(const char *prefix)
	: UserSettingsGroup(OrvantaEditor::SettingManager::userSettings(), prefix)
{
}

UserSettingsGroup::UserSettingsGroup(OrvantaEditor::UserSettings *settings, const char *prefix)
	: settings_(settings)
	, prefix_(prefix)
{
}

Orvanta::String UserSettingsGroup::key(const char *name) const
{
	std::string text;
	const size_t nameLength = name ? std::strlen(name) : 0;
	text.reserve(std::max(inlineRoom, size_t(prefix_.size()) + nameLength));
	text.append(prefix_.str());
	if (nameLength > 0)
		text.append(name, nameLength);
	return Orvanta::String(std::move(text));
}

Orvanta::String UserSettingsGroup::getString(const char *name, const char *def) const
{
	if (!settings_)
		return Orvanta::String(def);
	return settings_->getString(key(name).get(), def);
}

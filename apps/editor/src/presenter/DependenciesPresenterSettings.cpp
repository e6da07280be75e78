#include "DependenciesPresenterSettings.h"

#include <Orvanta/Log.h>

#include <zedaraveri/core/FileName.h>
#include <zedaraveri/settings/SettingManager.h>
#include <zedaraveri/settings/SettingsParameters.h>

namespace apps_utils
{

namespace
{

constexpr const char *key = "user_text_file_extensions";

} // namespace

DependenciesPresenterSettings::DependenciesPresenterSettings()
{
	if (!OrvantaEditor::SettingManager::isInitialized())
		Orvanta::Log::fatal("OrvantaEditor::SettingManager must be initialized\n");
	parameters_ = OrvantaEditor::SettingManager::projectSettings("OrvantaEditor.Generic");
}

Orvanta::String DependenciesPresenterSettings::clean_extension(const Orvanta::String &extension)
{
	std::string text = Orvanta::String::trim(extension).str();
	std::string cleaned;
	for (char c : text)
	{
		if (c == '/')
			continue;
		cleaned += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
	}
	return core::isValidFileName(cleaned.c_str()) ? Orvanta::String(cleaned) : Orvanta::String();
}

void DependenciesPresenterSettings::setUserTextFileExtensions(const Orvanta::Vector<Orvanta::String> &extensions)
{
	Orvanta::String stored;
	for (const Orvanta::String &extension : extensions)
	{
		const Orvanta::String cleaned = clean_extension(extension);
		if (cleaned.empty())
			continue;
		stored += cleaned;
		stored += "/";
	}
	if (stored.empty())
		parameters_->remove(key);
	else
		parameters_->setString(key, stored.get());
}

Orvanta::Vector<Orvanta::String> DependenciesPresenterSettings::getUserTextFileExtensions() const
{
	// A hand-edited value gets the same cleaning as a stored one; empty pieces never mean "no
	// extension".
	Orvanta::Vector<Orvanta::String> extensions;
	extensions.reserve(128);
	for (const Orvanta::String &piece : Orvanta::String::split(parameters_->getString(key), "/"))
	{
		const Orvanta::String cleaned = clean_extension(piece);
		if (!cleaned.empty())
			extensions.append(cleaned);
	}
	return extensions;
}

} // namespace apps_utils

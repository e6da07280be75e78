#pragma once

#include <zedaraveri/as_deps/IDependenciesPresenterSettings.h>

#include <memory>

namespace OrvantaEditor
{
class SettingsParameters;
}

namespace apps_utils
{

// The file extensions the user declares to be plain text, kept as a project setting so it travels
// with the project: "user_text_file_extensions" in "OrvantaEditor.Generic", stored as "txt/md/".
class DependenciesPresenterSettings : public as_deps::IDependenciesPresenterSettings
{
public:
	DependenciesPresenterSettings();
	DependenciesPresenterSettings(const DependenciesPresenterSettings &) = delete;
	DependenciesPresenterSettings &operator=(const DependenciesPresenterSettings &) = delete;

	void setUserTextFileExtensions(const Orvanta::Vector<Orvanta::String> &extensions) override;
	Orvanta::Vector<Orvanta::String> getUserTextFileExtensions() const override;

	// Trimmed, without '/', ASCII lower case; "" when the result is not a valid file name.
	static Orvanta::String clean_extension(const Orvanta::String &extension);

private:
	std::shared_ptr<OrvantaEditor::SettingsParameters> parameters_;
};

} // namespace apps_utils

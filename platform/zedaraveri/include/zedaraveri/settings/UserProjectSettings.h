#pragma once

#include <QString>

#include <memory>

class ConfigFile;
class EditorSettings;
class UserProjectSection;

// The user's settings for the open project, one INI file "user_settings" in the same ".editor2"
// folder as the project settings. Before init (or when init fails) the section works in memory
// with defaults and nothing is written.
class UserProjectSettings
{
public:
	UserProjectSettings();
	// Saves what shutdown() did not.
	~UserProjectSettings();

	UserProjectSettings(const UserProjectSettings &) = delete;
	UserProjectSettings &operator=(const UserProjectSettings &) = delete;

	static QString fileName() { return QStringLiteral("user_settings"); }

	// Opens the file beside the project settings of OrvantaEditor::SettingManager. False, with a
	// logged error and nothing changed, when the store is not initialised or init already ran.
	bool init(EditorSettings *editorSettings);
	bool isInitialized() const { return initialized_; }
	UserProjectSection *editor();

	// Writes this file and the editor settings (beside, then renamed) and closes this file. False
	// when a file could not be written: the reason is logged and in errorString().
	bool shutdown(EditorSettings *editorSettings);
	QString errorString() const { return error_; }
	// "" before init.
	QString path() const;

private:
	bool save();

	std::unique_ptr<ConfigFile> file_;
	std::unique_ptr<UserProjectSection> editor_;
	bool initialized_ = false;
	QString error_;
};

#pragma once

#include <QString>

class ConfigFile;

// The "Editor" group of the editor settings.
class EditorSection
{
public:
	explicit EditorSection(ConfigFile *file);

	// The interface language code; "" when unset or unreadable.
	QString getLanguageName() const;
	void setLanguageName(const QString &language);
	// Removes the entry from the file, so the editor starts untranslated.
	void resetLanguageNameCompletely();

private:
	ConfigFile *file_;
};

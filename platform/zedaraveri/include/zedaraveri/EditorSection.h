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

	// The engine keeps running while the editor is in the background; default false.
	bool getBackgroundUpdate() const;
	void setBackgroundUpdate(bool enabled);
	// Shaders are compiled ahead when a world opens; default true.
	bool getForcePrecompilation() const;
	void setForcePrecompilation(bool enabled);
	// One-shot request to open the last world at the next start; default false.
	bool getReopenWorld() const;
	void setReopenWorld(bool enabled);
	// Tool-tips are shown; default true.
	bool getShowTooltips() const;
	void setShowTooltips(bool enabled);
	// The parameters windows show a node's advanced parameters; default false.
	bool getShowAdvancedParameters() const;
	void setShowAdvancedParameters(bool enabled);

	// Cache folders. Every one is absolute, cleaned and ends with '/'. A stored folder that is empty or
	// relative reads as the default, so a damaged file can never point a cache at the working folder.
	// The root of the editor's caches: <user cache folder>/Orvanta/Editor/.
	static QString getDefaultCacheDirectory();
	// Files the editor caches between runs (file cacher, light baking); default <root>cache/.
	QString getEditorCacheDir() const;
	// Scratch files of one run, deleted at every start and shutdown; default <root>user/. A stored
	// folder counts only when it lies strictly inside the root, so that deleting it never takes user data.
	QString getUserCacheDir() const;
	// The terrain cache; default <root>terrain/.
	QString getEditorTerrainCacheDir() const;
	void setUserTerrainCacheDir(const QString &folder);

private:
	ConfigFile *file_;
};

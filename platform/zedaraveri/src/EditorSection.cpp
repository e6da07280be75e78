#include <zedaraveri/EditorSection.h>

#include <zedaraveri/ConfigFile.h>

#include <QDir>
#include <QStandardPaths>

namespace
{
const QString languageKey = QStringLiteral("Editor/language");
const QString backgroundUpdateKey = QStringLiteral("Editor/background_update");
const QString forcePrecompilationKey = QStringLiteral("Editor/force_precompilation");
const QString reopenWorldKey = QStringLiteral("Editor/reopen_world");
const QString showTooltipsKey = QStringLiteral("Editor/show_tooltips");
const QString showAdvancedParametersKey = QStringLiteral("Editor/show_advanced_parameters");
const QString editorCacheKey = QStringLiteral("Editor/cache_dir");
const QString userCacheKey = QStringLiteral("Editor/user_cache_dir");
const QString terrainCacheKey = QStringLiteral("Editor/terrain_cache_dir");

QString asFolder(const QString &path)
{
	QString folder = QDir::cleanPath(path);
	if (!folder.endsWith(QLatin1Char('/')))
		folder += QLatin1Char('/');
	return folder;
}

// The stored folder when it is an absolute path, else the default.
QString storedFolder(const ConfigFile *file, const QString &key, const QString &def)
{
	const QString stored = file->getString(key, QString()).trimmed();
	if (stored.isEmpty() || QDir::isRelativePath(stored))
		return def;
	return asFolder(stored);
}

} // namespace

EditorSection::EditorSection(ConfigFile *file)
	: file_(file)
{
}

QString EditorSection::getLanguageName() const
{
	return file_->getString(languageKey, QString());
}

void EditorSection::setLanguageName(const QString &language)
{
	file_->set(languageKey, language);
}

void EditorSection::resetLanguageNameCompletely()
{
	file_->remove(languageKey);
}

bool EditorSection::getBackgroundUpdate() const
{
	return file_->getBool(backgroundUpdateKey, false);
}

void EditorSection::setBackgroundUpdate(bool enabled)
{
	file_->set(backgroundUpdateKey, enabled);
}

bool EditorSection::getForcePrecompilation() const
{
	return file_->getBool(forcePrecompilationKey, true);
}

void EditorSection::setForcePrecompilation(bool enabled)
{
	file_->set(forcePrecompilationKey, enabled);
}

bool EditorSection::getReopenWorld() const
{
	return file_->getBool(reopenWorldKey, false);
}

void EditorSection::setReopenWorld(bool enabled)
{
	file_->set(reopenWorldKey, enabled);
}

bool EditorSection::getShowAdvancedParameters() const
{
	return file_->getBool(showAdvancedParametersKey, false);
}

void EditorSection::setShowAdvancedParameters(bool enabled)
{
	file_->set(showAdvancedParametersKey, enabled);
}

bool EditorSection::getShowTooltips() const
{
	return file_->getBool(showTooltipsKey, true);
}

void EditorSection::setShowTooltips(bool enabled)
{
	file_->set(showTooltipsKey, enabled);
}

QString EditorSection::getDefaultCacheDirectory()
{
	QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
	if (base.isEmpty())
		base = QDir::tempPath();
	return asFolder(base + QStringLiteral("/Orvanta/Editor"));
}

QString EditorSection::getEditorCacheDir() const
{
	return storedFolder(file_, editorCacheKey, getDefaultCacheDirectory() + QStringLiteral("cache/"));
}

QString EditorSection::getUserCacheDir() const
{
	const QString root = getDefaultCacheDirectory();
	const QString def = root + QStringLiteral("user/");
	const QString stored = storedFolder(file_, userCacheKey, def);
	if (stored.length() <= root.length() || !stored.startsWith(root))
		return def;
	return stored;
}

QString EditorSection::getEditorTerrainCacheDir() const
{
	return storedFolder(file_, terrainCacheKey, getDefaultCacheDirectory() + QStringLiteral("terrain/"));
}

void EditorSection::setUserTerrainCacheDir(const QString &folder)
{
	file_->set(terrainCacheKey, folder);
}

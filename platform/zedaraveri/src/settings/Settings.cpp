#include <zedaraveri/settings/Settings.h>

#include <zedaraveri/settings/SettingManager.h>
#include <zedaraveri/settings/UserSettings.h>

#include <Orvanta/Log.h>

#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace settings
{

namespace
{

const QString userFileName = QStringLiteral("User.ini");

QString userSettingsPath(const ConfigFile *editorConfig)
{
	if (editorConfig && !editorConfig->path().isEmpty())
		return QFileInfo(editorConfig->path()).absoluteDir().filePath(userFileName);
	return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Orvanta/") +
		userFileName;
}

std::shared_ptr<ConfigFile> openFile(const QString &path)
{
	auto file = std::make_shared<ConfigFile>(path);
	if (!file->errorString().isEmpty())
		Orvanta::Log::warning("%s\n", file->errorString().toUtf8().constData());
	return file;
}

bool saveFile(ConfigFile *file)
{
	if (!file->isModified() || file->save())
		return true;
	Orvanta::Log::error("%s\n", file->errorString().toUtf8().constData());
	return false;
}

} // namespace

bool initialize(ConfigFile *editorConfig, const QString &projectSettingsPath)
{
	if (projectSettingsPath.trimmed().isEmpty())
	{
		Orvanta::Log::error("The settings cannot open: no project settings file was given.\n");
		return false;
	}
	auto &files = settings_store::files();
	if (files.project)
	{
		Orvanta::Log::error("The settings are already open (%s): \"%s\" is not opened.\n",
			files.project->path().toUtf8().constData(), projectSettingsPath.toUtf8().constData());
		return false;
	}
	files.project = openFile(QFileInfo(projectSettingsPath).absoluteFilePath());
	files.user = openFile(userSettingsPath(editorConfig));
	OrvantaEditor::SettingManager::userSettings()->setFile(files.user);
	return true;
}

bool initialize(ConfigFile *editorConfig, const char *projectSettingsPath)
{
	return initialize(editorConfig, QString::fromUtf8(projectSettingsPath ? projectSettingsPath : ""));
}

bool shutdown()
{
	auto &files = settings_store::files();
	if (!files.project)
		return true;
	const bool projectSaved = saveFile(files.project.get());
	const bool userSaved = saveFile(files.user.get());
	OrvantaEditor::SettingManager::userSettings()->setFile(nullptr);
	files.project.reset();
	files.user.reset();
	return projectSaved && userSaved;
}

} // namespace settings

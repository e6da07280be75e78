#include <zedaraveri/settings/UserProjectSettings.h>

#include <zedaraveri/ConfigFile.h>
#include <zedaraveri/EditorSettings.h>
#include <zedaraveri/settings/SettingManager.h>
#include <zedaraveri/settings/UserProjectSection.h>

#include <Orvanta/Log.h>

#include <QDir>
#include <QFileInfo>

UserProjectSettings::UserProjectSettings()
	: file_(std::make_unique<ConfigFile>(QString()))
	, editor_(std::make_unique<UserProjectSection>(file_.get()))
{
}

UserProjectSettings::~UserProjectSettings()
{
	if (initialized_)
		save();
}

bool UserProjectSettings::init(EditorSettings *editorSettings)
{
	Q_UNUSED(editorSettings)
	if (initialized_)
	{
		Orvanta::Log::error("The user project settings are already open (%s).\n", path().toUtf8().constData());
		return false;
	}
	const QString projectSettings = OrvantaEditor::SettingManager::projectSettingsPath();
	if (projectSettings.isEmpty())
	{
		Orvanta::Log::error("The user project settings cannot open before the project settings.\n");
		return false;
	}
	// Assigned in place: the section keeps pointing at the same object.
	*file_ = ConfigFile(QFileInfo(projectSettings).absoluteDir().filePath(fileName()));
	if (!file_->errorString().isEmpty())
		Orvanta::Log::warning("%s\n", file_->errorString().toUtf8().constData());
	initialized_ = true;
	error_.clear();
	return true;
}

UserProjectSection *UserProjectSettings::editor()
{
	return editor_.get();
}

bool UserProjectSettings::shutdown(EditorSettings *editorSettings)
{
	bool saved = true;
	if (initialized_)
	{
		saved = save();
		initialized_ = false;
		*file_ = ConfigFile(QString());
	}
	if (editorSettings && !editorSettings->sync())
	{
		if (error_.isEmpty())
			error_ = editorSettings->errorString();
		saved = false;
	}
	return saved;
}

QString UserProjectSettings::path() const
{
	return file_->path();
}

bool UserProjectSettings::save()
{
	if (!file_->isModified() || file_->save())
		return true;
	error_ = file_->errorString();
	Orvanta::Log::error("%s\n", error_.toUtf8().constData());
	return false;
}

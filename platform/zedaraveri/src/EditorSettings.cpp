#include <zedaraveri/EditorSettings.h>

#include "settings/FormWidgets.h"

#include <zedaraveri/EditorSection.h>
#include <zedaraveri/WindowsSection.h>
#include <zedaraveri/core/Assert.h>
#include <zedaraveri/settings/AssetsSection.h>
#include <zedaraveri/settings/ControlsSection.h>
#include <zedaraveri/settings/PreviewSection.h>
#include <zedaraveri/settings/TextureProfilerSection.h>
#include <zedaraveri/settings/ViewportsSection.h>
#include <zedaraveri/settings/WorldSection.h>

#include <Orvanta/Log.h>

#include <QStandardPaths>

namespace
{
const QString formsGroup = QStringLiteral("Forms/");
}

EditorSettings::EditorSettings()
	: EditorSettings(defaultPath())
{
}

EditorSettings::EditorSettings(const QString &iniPath)
	: file_(iniPath)
	, editor_(std::make_unique<EditorSection>(&file_))
	, windows_(std::make_unique<WindowsSection>(&file_))
	, preview_(std::make_unique<PreviewSection>(&file_))
	, shortcuts_(std::make_unique<ControlsSection>(&file_))
	, world_(std::make_unique<WorldSection>(&file_))
	, viewports_(std::make_unique<ViewportsSection>(&file_))
	, assets_(std::make_unique<AssetsSection>(&file_))
	, textureProfiler_(std::make_unique<TextureProfilerSection>(&file_))
	, error_(file_.errorString())
{
	if (!error_.isEmpty())
		Orvanta::Log::warning("%s\n", error_.toUtf8().constData());
}

EditorSettings::~EditorSettings()
{
	sync();
}

QString EditorSettings::defaultPath()
{
	return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
		QStringLiteral("/Orvanta/Editor.ini");
}

EditorSection *EditorSettings::editor()
{
	return editor_.get();
}

WindowsSection *EditorSettings::windows()
{
	return windows_.get();
}

PreviewSection *EditorSettings::preview()
{
	return preview_.get();
}

ControlsSection *EditorSettings::shortcuts()
{
	return shortcuts_.get();
}

WorldSection *EditorSettings::world()
{
	return world_.get();
}

ViewportsSection *EditorSettings::viewports()
{
	return viewports_.get();
}

AssetsSection *EditorSettings::assets()
{
	return assets_.get();
}

TextureProfilerSection *EditorSettings::textureProfiler()
{
	return textureProfiler_.get();
}

ConfigFile *EditorSettings::config()
{
	return &file_;
}

void EditorSettings::saveForm(const QString &key, const QVariant &form)
{
	ZV_SOFT_ASSERT(!key.isEmpty(), return);
	file_.set(formsGroup + key, form);
}

QVariant EditorSettings::loadForm(const QString &key) const
{
	if (key.isEmpty())
		return QVariant();
	return file_.getVariant(formsGroup + key);
}

void EditorSettings::saveForm(QWidget *form, const QString &key)
{
	ZV_SOFT_ASSERT(form, return);
	ZV_SOFT_ASSERT(!key.isEmpty(), return);
	const QVariant stored = loadForm(key);
	QVariantMap values = stored.toMap();
	form_widgets::store(*form, values);
	// The file is written only for a change: a window saving an untouched form leaves it alone.
	if (QVariant(values) != stored)
		saveForm(key, values);
}

void EditorSettings::restoreForm(QWidget *form, const QString &key) const
{
	ZV_SOFT_ASSERT(form, return);
	form_widgets::restore(*form, loadForm(key).toMap());
}

bool EditorSettings::sync()
{
	if (!file_.isModified())
		return true;
	if (!file_.save())
	{
		error_ = file_.errorString();
		Orvanta::Log::error("%s\n", error_.toUtf8().constData());
		return false;
	}
	error_.clear();
	return true;
}

QString EditorSettings::errorString() const
{
	return error_;
}

QString EditorSettings::path() const
{
	return file_.path();
}

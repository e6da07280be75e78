#pragma once

#include <build_tool_core/CoreEnums.h>
#include <build_tool_core/LauncherParameter.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace build
{

// What the launcher program reads from its .lconfig file (docs/FORMATS.md).
struct AppConfig
{
	QString name;
	QString release;
	QString dev;
	QString debug;
	QString banner;
	QString app_icon;
	QStringList args;
	QVector<LauncherParameter> params;
	Binary binary = Binary::Release;
	SDKEdition sdk_edition = SDKEdition::Unknown;
	BuildConfiguration build = BuildConfiguration::Release;
	bool show = true;
};

// Indented JSON; an enum value without a key is written as "".
QByteArray write_app_config(const AppConfig &config);

} // namespace build

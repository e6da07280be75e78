#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace launcher
{

struct ChoiceItem
{
	QString text;
	QStringList arguments;
};

// A choice or switch offered before the start; `value` is the selected item or the switch state
// (-1: contributes nothing).
struct Parameter
{
	enum class Type
	{
		None,
		Choice,
		Check,
	};
	Type type = Type::None;
	QString label;
	QVector<ChoiceItem> items;
	QStringList off_args;
	QStringList on_args;
	int value = 0;
};

// The launcher's .lconfig file (docs/FORMATS.md). Paths are relative to the launcher's folder or
// absolute.
struct LauncherConfig
{
	QString name;
	QString build;
	QString binary;
	QString sdk_edition;
	bool show = true;
	QString release;
	QString dev;
	QString debug;
	QString banner;
	QString app_icon;
	QStringList args;
	QVector<Parameter> params;
};

// Reads the JSON text; nothing, with the reason in `error`, when it is not a launcher configuration.
std::optional<LauncherConfig> parse_launcher_config(const QByteArray &json, QString *error);
std::optional<LauncherConfig> read_launcher_config(const QString &path, QString *error);
// The file is read whole before it is parsed; a configuration written by a build is a few kilobytes.
constexpr qint64 max_launcher_config_size = 16 * 1024 * 1024;

} // namespace launcher

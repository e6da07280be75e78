#pragma once

#include <build_tool_core/LauncherEnums.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace build
{

// One entry of a Choice parameter: its text and the launcher arguments it stands for.
struct LauncherParameterItem
{
	QString text;
	QStringList arguments;

	friend bool operator==(const LauncherParameterItem &a, const LauncherParameterItem &b)
	{
		return a.text == b.text && a.arguments == b.arguments;
	}
};

// A switch or choice the built application's launcher offers the user; each expands to launcher
// arguments. Both parts always exist; only the one `type` names is read or written.
struct LauncherParameter
{
	LauncherParameterType type = LauncherParameterType::None;
	struct
	{
		QString label;
		QVector<LauncherParameterItem> items;
		qint32 value = 0;
	} choice;
	struct
	{
		QString label;
		QStringList off_args;
		QStringList on_args;
		qint32 value = 0;
	} check;

	friend bool operator==(const LauncherParameter &a, const LauncherParameter &b);
	friend bool operator!=(const LauncherParameter &a, const LauncherParameter &b) { return !(a == b); }
};

// The JSON form: one object per parameter, "type" first. A parameter of type None, or of a type
// that names nothing, is kept as an object holding only "type", with a warning.
QJsonArray write_launcher_parameters(const QVector<LauncherParameter> &parameters);
void write_choice_parameter(const LauncherParameter &parameter, QJsonObject &object);
// One parameter per element, in order; an unknown or missing type reads as None, with a warning.
QVector<LauncherParameter> read_launcher_parameters(const QJsonArray &array);
void read_choice_parameter(const QJsonObject &object, LauncherParameter &parameter);
QVector<LauncherParameterItem> read_choice_items(const QJsonArray &array);
void read_check_parameter(const QJsonObject &object, LauncherParameter &parameter);

} // namespace build

#include <build_tool_core/LauncherParameter.h>

#include "JsonFields.h"

#include <QDebug>

namespace build
{

namespace
{

const QString where = QStringLiteral("Launcher parameter");

} // namespace

bool operator==(const LauncherParameter &a, const LauncherParameter &b)
{
	if (a.type != b.type)
		return false;
	switch (a.type)
	{
	case LauncherParameterType::Choice:
		return a.choice.label == b.choice.label && a.choice.items == b.choice.items && a.choice.value == b.choice.value;
	case LauncherParameterType::Check:
		return a.check.label == b.check.label && a.check.off_args == b.check.off_args
			&& a.check.on_args == b.check.on_args && a.check.value == b.check.value;
	default: return true;
	}
}

QJsonArray write_launcher_parameters(const QVector<LauncherParameter> &parameters)
{
	QJsonArray array;
	for (const LauncherParameter &parameter : parameters)
	{
		QJsonObject object;
		object.insert(QStringLiteral("type"), enum_key(parameter.type));
		switch (parameter.type)
		{
		case LauncherParameterType::Choice: write_choice_parameter(parameter, object); break;
		case LauncherParameterType::Check:
			object.insert(QStringLiteral("label"), parameter.check.label);
			object.insert(QStringLiteral("value"), parameter.check.value);
			if (!parameter.check.off_args.isEmpty())
				object.insert(QStringLiteral("off_args"), QJsonArray::fromStringList(parameter.check.off_args));
			if (!parameter.check.on_args.isEmpty())
				object.insert(QStringLiteral("on_args"), QJsonArray::fromStringList(parameter.check.on_args));
			break;
		default: qWarning("[Build Tool] Serialization, parameter has unknown type."); break;
		}
		array.append(object);
	}
	return array;
}

void write_choice_parameter(const LauncherParameter &parameter, QJsonObject &object)
{
	object.insert(QStringLiteral("label"), parameter.choice.label);
	object.insert(QStringLiteral("value"), parameter.choice.value);
	QJsonArray items;
	for (const LauncherParameterItem &item : parameter.choice.items)
	{
		QJsonObject entry;
		entry.insert(QStringLiteral("text"), item.text);
		if (!item.arguments.isEmpty())
			entry.insert(QStringLiteral("arguments"), QJsonArray::fromStringList(item.arguments));
		items.append(entry);
	}
	object.insert(QStringLiteral("items"), items);
}

QVector<LauncherParameter> read_launcher_parameters(const QJsonArray &array)
{
	QVector<LauncherParameter> parameters;
	for (const QJsonValue &value : array)
	{
		const QJsonObject object = value.toObject();
		LauncherParameter parameter;
		LauncherParameterType type = LauncherParameterType::None;
		if (!enum_from_key(object.value(QStringLiteral("type")).toString(), type))
			type = LauncherParameterType::None;
		parameter.type = type;
		switch (type)
		{
		case LauncherParameterType::Choice: read_choice_parameter(object, parameter); break;
		case LauncherParameterType::Check: read_check_parameter(object, parameter); break;
		default: qWarning("[Build Tool] Deserialization, parameter has unknown type."); break;
		}
		parameters.append(parameter);
	}
	return parameters;
}

void read_choice_parameter(const QJsonObject &object, LauncherParameter &parameter)
{
	const JsonFields fields(object, where);
	parameter.choice.label = fields.string("label");
	parameter.choice.value = fields.integer("value", 0);
	QJsonArray items;
	fields.array("items", items);
	parameter.choice.items = read_choice_items(items);
}

QVector<LauncherParameterItem> read_choice_items(const QJsonArray &array)
{
	QVector<LauncherParameterItem> items;
	for (const QJsonObject &object : JsonFields(QJsonObject(), where).objects("items", array))
	{
		const JsonFields fields(object, where);
		items.append({fields.string("text"), fields.strings("arguments")});
	}
	return items;
}

void read_check_parameter(const QJsonObject &object, LauncherParameter &parameter)
{
	const JsonFields fields(object, where);
	parameter.check.label = fields.string("label");
	parameter.check.value = fields.integer("value", 0);
	parameter.check.off_args = fields.strings("off_args");
	parameter.check.on_args = fields.strings("on_args");
}

} // namespace build

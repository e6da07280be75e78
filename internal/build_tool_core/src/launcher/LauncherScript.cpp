#include <build_tool_core/launcher/LauncherScript.h>

#include <build_tool_core/EnumKeys.h>

#include <QDebug>
#include <QFileInfo>

namespace build
{

namespace
{

// Characters neither shell gives a meaning to; an argument made of them only stays as it is, so
// common launchers do not change.
bool is_simple(const QString &argument, bool allow_percent)
{
	if (argument.isEmpty())
		return false;
	for (const QChar c : argument)
	{
		const ushort u = c.unicode();
		const bool plain = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_'
			|| u == '-' || u == '.' || u == '/' || u == ',' || u == ':' || u == '=' || u == '+' || u == '@'
			|| (allow_percent && u == '%');
		if (!plain)
			return false;
	}
	return true;
}

// A text placed inside "..." of a sh script: what sh would expand there is escaped.
QString sh_double_quoted_text(const QString &text)
{
	QString escaped;
	for (const QChar c : text)
	{
		if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$') || c == QLatin1Char('`'))
			escaped += QLatin1Char('\\');
		escaped += c;
	}
	return escaped;
}

QString folder_name(const QString &bin_dir)
{
	QString name = bin_dir;
	while (name.endsWith(QLatin1Char('/')))
		name.chop(1);
	return name;
}

} // namespace

QString quote_sh_argument(const QString &argument)
{
	if (is_simple(argument, true))
		return argument;
	QString quoted = argument;
	quoted.replace(QLatin1String("'"), QLatin1String("'\\''"));
	return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString quote_cmd_argument(const QString &argument)
{
	if (is_simple(argument, false))
		return argument;
	QString quoted = argument;
	quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
	quoted.replace(QLatin1String("%"), QLatin1String("%%"));
	quoted.replace(QLatin1String("!"), QLatin1String("^!"));
	return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString script_command_line(System system, const QStringList &arguments)
{
	QString line;
	for (const QString &argument : arguments)
		line += QLatin1Char(' ') + (system == System::Windows ? quote_cmd_argument(argument) : quote_sh_argument(argument));
	return line;
}

QByteArray launcher_script_text(System system, const QString &bin_dir, const QString &executable_path,
	const QStringList &arguments)
{
	const QString executable = QFileInfo(executable_path).fileName();
	const QString command_line = script_command_line(system, arguments);
	QString text;
	switch (system)
	{
	case System::Windows:
		text = QStringLiteral("@echo off\n"
							  "chcp 65001\n"
							  "setlocal EnableDelayedExpansion\n"
							  "set app=%~dp0%1\\%2\n"
							  "start /b \"\" \"%app%\" %3\n")
				   .arg(folder_name(bin_dir).replace(QLatin1Char('/'), QLatin1Char('\\')), executable, command_line);
		break;
	case System::Linux:
		text = QStringLiteral("#!/bin/sh\n"
							  "SCRIPT_DIR=$( cd \"$( dirname \"$0\" )\" && pwd )\n"
							  "APP=\"$SCRIPT_DIR/%1/%2\"\n"
							  "if [ -f \"$APP\" ]; then\n"
							  "\t\"$APP\" %3\n"
							  "else\n"
							  "\techo \"$APP not found\"\n"
							  "fi\n")
				   .arg(sh_double_quoted_text(folder_name(bin_dir)), sh_double_quoted_text(executable), command_line);
		break;
	default:
		qCritical().noquote() << QStringLiteral("[Build Tool] [Internal error] System is unknown (%1).").arg(enum_key(system));
		return QByteArray();
	}
	return text.toUtf8();
}

} // namespace build

#include <build_tool_core/launcher/LauncherArguments.h>

#include <build_tool_core/EnumKeys.h>
#include <build_tool_core/UserOptions.h>
#include <build_tool_core/pipeline/BuildPaths.h>

#include "../BuildToolText.h"

#include <Orvanta/FileSystem.h>

#include <QDebug>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>

namespace build
{

namespace
{

LauncherParameter choice(const QString &label)
{
	LauncherParameter parameter;
	parameter.type = LauncherParameterType::Choice;
	parameter.choice.label = label;
	return parameter;
}

QString strip_extension(const QString &path)
{
	const int slash = path.lastIndexOf(QLatin1Char('/'));
	const int dot = path.lastIndexOf(QLatin1Char('.'));
	return dot > slash ? path.left(dot) : path;
}

} // namespace

QString launcher_data_path(const BuildPaths &paths)
{
	return QStringLiteral("../").repeated(paths.bin_dir.count(QLatin1Char('/'))) + paths.data_dir;
}

QString world_load_command(const Orvanta::OGUID &world)
{
	if (world.isEmpty())
		return QString();
	const Orvanta::String virtual_path = Orvanta::FileSystem::getVirtualPath(world);
	if (virtual_path.empty() || Orvanta::FileSystem::isGUIDPath(virtual_path.get()))
		return QString();
	const QString path = strip_extension(QString::fromUtf8(virtual_path.get()));
	if (path.isEmpty())
		return QString();
	if (path.contains(QLatin1Char('"')))
	{
		qWarning().noquote() << QStringLiteral("[Build Tool] The start world (%1) is left out of the command line: "
											   "its path holds a double quote.").arg(path);
		return QString();
	}
	return QStringLiteral("world_load \"%1\"").arg(path);
}

QStringList launcher_fixed_args(VideoAPI api, const Orvanta::OGUID &world, const QString &arguments,
	const QString &data_path)
{
	QStringList args;
	args << QStringLiteral("-video_app");
	switch (api)
	{
	case VideoAPI::DX11: args << QStringLiteral("direct3d11"); break;
	case VideoAPI::DX12: args << QStringLiteral("direct3d12"); break;
	case VideoAPI::Vulkan: args << QStringLiteral("vulkan"); break;
	default: args << QStringLiteral("auto"); break;
	}
	args << QStringLiteral("-sound_app") << QStringLiteral("auto");
	const QString command = world_load_command(world);
	if (!command.isEmpty())
		args << QStringLiteral("-console_command") << command;
	if (!data_path.isEmpty())
		args << QStringLiteral("-data_path") << data_path;
	else
		qDebug().noquote() << BuildTool::tr("[Build Tool] Data path is empty!");
	args << QProcess::splitCommand(arguments);
	return args;
}

LauncherParameter vr_mode_parameter(const QList<VRMode> &modes)
{
	LauncherParameter parameter = choice(BuildTool::tr("VR Mode"));
	parameter.choice.items.append({BuildTool::tr("Disabled"), {}});
	const struct
	{
		VRMode mode;
		const char *text;
		const char *app;
	} known[] = {
		{VRMode::OpenVR, "OpenVR", "openvr"},
		{VRMode::Varjo, "Varjo", "varjo"},
		{VRMode::OpenXR, "OpenXR", "openxr"},
	};
	for (const auto &vr : known)
		if (modes.contains(vr.mode))
			parameter.choice.items.append({QString::fromLatin1(vr.text), {QStringLiteral("-vr_app"), QString::fromLatin1(vr.app)}});
	parameter.choice.value = parameter.choice.items.size() > 1 ? 1 : 0;
	return parameter;
}

LauncherParameter resolution_parameter(const QVector<Resolution> &resolutions, qint32 selected, bool fullscreen)
{
	LauncherParameter parameter = choice(BuildTool::tr("Resolution"));
	for (const Resolution &resolution : resolutions)
	{
		QStringList args;
		if (fullscreen)
			args << QStringLiteral("-main_window_fullscreen_display_mode") << QStringLiteral("1");
		args << QStringLiteral("-main_window_size") << QString::number(resolution.size.width())
			 << QString::number(resolution.size.height());
		parameter.choice.items.append({resolution.display_text(), args});
	}
	parameter.choice.value = selected;
	return parameter;
}

QString title_from_key(const QString &key)
{
	QString words;
	for (int i = 0; i < key.size(); ++i)
	{
		if (i > 0 && key.at(i).isUpper() && key.at(i - 1).isLower())
			words += QLatin1Char(' ');
		words += i == 0 ? key.at(i).toUpper() : key.at(i);
	}
	return words;
}

LauncherParameter fullscreen_parameter(FullscreenMode mode)
{
	LauncherParameter parameter = choice(BuildTool::tr("Fullscreen"));
	const struct
	{
		FullscreenMode mode;
		const char *borders;
		const char *fullscreen;
	} modes[] = {
		{FullscreenMode::Disabled, "1", "0"},
		{FullscreenMode::Enabled, "1", "1"},
		{FullscreenMode::BorderlessWindow, "0", "0"},
	};
	for (const auto &item : modes)
	{
		parameter.choice.items.append({title_from_key(enum_key(item.mode)),
			{QStringLiteral("-main_window_borders"), QString::fromLatin1(item.borders),
				QStringLiteral("-main_window_fullscreen"), QString::fromLatin1(item.fullscreen)}});
	}
	parameter.choice.value = static_cast<qint32>(mode);
	return parameter;
}

LauncherParameter video_debug_parameter(VideoDebug level)
{
	LauncherParameter parameter = choice(BuildTool::tr("Video Debug"));
	for (const VideoDebug item : {VideoDebug::Disabled, VideoDebug::Messages, VideoDebug::Asserts})
	{
		parameter.choice.items.append(
			{enum_key(item), {QStringLiteral("-video_debug"), QString::number(static_cast<int>(item))}});
	}
	parameter.choice.value = static_cast<qint32>(level);
	return parameter;
}

QVector<LauncherParameter> launcher_parameters(const UserOptions &options)
{
	QVector<LauncherParameter> params = options.extra_params;
	if (options.vrmodes.contains(VRMode::OpenVR) || options.vrmodes.contains(VRMode::Varjo)
		|| options.vrmodes.contains(VRMode::OpenXR))
	{
		params.append(vr_mode_parameter(options.vrmodes));
	}
	if (!options.resolutions.isEmpty())
	{
		params.append(resolution_parameter(
			options.resolutions, options.selected_res, options.fullscreen == FullscreenMode::Enabled));
	}
	params.append(fullscreen_parameter(options.fullscreen));
	if (options.config == BuildConfiguration::Development)
		params.append(video_debug_parameter(options.vdebug));
	return params;
}

LauncherArguments make_launcher_parameters(const UserOptions &options, const BuildPaths &paths)
{
	LauncherArguments arguments;
	arguments.fixed_args = launcher_fixed_args(options.vapi, options.world, options.args, launcher_data_path(paths));
	arguments.params = launcher_parameters(options);
	return arguments;
}

QStringList convertToArgs(const LauncherArguments &arguments)
{
	QStringList result;
	for (const LauncherParameter &parameter : arguments.params)
	{
		QStringList args;
		if (parameter.type == LauncherParameterType::Choice)
		{
			const qint32 value = parameter.choice.value;
			if (value >= 0 && value < parameter.choice.items.size())
				args = parameter.choice.items.at(value).arguments;
			else if (value != -1)
				qWarning().noquote() << QStringLiteral("[Build Tool] convertToArgs, the Choice parameter has an invalid index (")
						+ parameter.choice.label + QStringLiteral(").");
		}
		else if (parameter.type == LauncherParameterType::Check)
		{
			const qint32 value = parameter.check.value;
			if (value == 0)
				args = parameter.check.off_args;
			else if (value == 1)
				args = parameter.check.on_args;
			else if (value != -1)
				qWarning().noquote() << QStringLiteral("[Build Tool] convertToArgs, the Check parameter has an invalid state (")
						+ parameter.check.label + QStringLiteral(").");
		}
		const bool any = std::any_of(args.cbegin(), args.cend(), [](const QString &arg) { return !arg.isEmpty(); });
		if (any)
			result << args;
	}
	result << arguments.fixed_args;
	return result;
}

} // namespace build

#include <build_tool_core/OptionsApply.h>

#include <build_tool_core/BinaryNames.h>
#include <build_tool_core/BuildChoices.h>
#include <build_tool_core/SdkCheck.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/Render.h>

#include <QFile>

namespace build
{

void apply_engine_info(const EngineInfo &engine, UserOptions &options)
{
	options.setSystem(engine.system);
	options.setConfiguration(engine_configuration(engine));
	options.setPrecision(engine.precision);
}

void apply_project_info(const ProjectInfo &project, const EngineInfo &engine, UserOptions &options)
{
	options.setProjectName(project.name);
	options.setPrecision(project.precision);
	options.setConfiguration(project.configuration);
	options.setStartWorld(world_guid_from_path(project.default_world));
	if (project.name.isEmpty())
		return;

	QString release = engine.binaries_path + binary_executable_file(engine.system, true, true, project.name);
	// A project without a player of its own name builds with the one the editor installs.
	if (!QFile::exists(release) && engine.system == System::Linux)
		release = engine.binaries_path + installed_player_file();
	if (QFile::exists(release))
	{
		options.setDevFile(release);
		options.setReleaseFile(release);
	}
	const QString debug = engine.binaries_path + binary_executable_file(engine.system, false, true, project.name);
	if (QFile::exists(debug))
		options.setDebugFile(debug);
}

void apply_available_binaries(const EngineInfo &engine, bool cs_project, const ProjectInfo *project, UserOptions &options)
{
	Q_UNUSED(cs_project);
	if (!project || !check_sdk(project->sdk_path, project->edition, options.os))
	{
		options.setConfiguration(engine_configuration(engine));
		options.setBinary(engine.binary);
	}

	const bool linux_target = options.os == System::Linux;
	const bool direct_x = options.vapi == VideoAPI::DX11 || options.vapi == VideoAPI::DX12;
	const bool known = options.vapi == VideoAPI::Auto || options.vapi == VideoAPI::DX11
		|| options.vapi == VideoAPI::DX12 || options.vapi == VideoAPI::Vulkan;
	if (!known || (linux_target && direct_x))
		options.setVideoAPI(VideoAPI::Auto);

	if (options.resolutions.isEmpty())
		options.setResolutionIndex(-1);
	else if (options.selected_res < 0 || options.selected_res >= options.resolutions.size())
		options.setResolutionIndex(0);

	// A Linux build cannot drive a VR headset: a kept mode would only offer a launch choice that fails.
	if (linux_target)
	{
		QList<VRMode> modes = options.vrmodes;
		modes.removeAll(VRMode::OpenVR);
		modes.removeAll(VRMode::Varjo);
		modes.removeAll(VRMode::OpenXR);
		options.setVRModes(modes);
	}
	options.setPrecision(engine.precision);
}

Orvanta::OGUID world_guid_from_path(const QString &path)
{
	if (path.isEmpty())
		return Orvanta::OGUID();
	const QByteArray utf8 = path.toUtf8();
	if (Orvanta::FileSystem::isGUIDPath(utf8.constData()))
		return Orvanta::FileSystem::getGUID(utf8.constData());
	// The ending is matched in any case, as a user types it.
	const QString world = path.endsWith(QLatin1String(".world"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".world");
	const Orvanta::String resolved = Orvanta::FileSystem::resolvePartialVirtualPath(world.toUtf8().constData());
	if (resolved.empty())
		return Orvanta::OGUID();
	return Orvanta::FileSystem::getGUID(resolved.get());
}

VideoAPI video_api_for_render_api(int render_api)
{
	switch (render_api)
	{
	case Orvanta::Render::API_DX12: return VideoAPI::DX12;
	case Orvanta::Render::API_VULKAN: return VideoAPI::Vulkan;
	default: return VideoAPI::Auto;
	}
}

UserOptions options_for_current_video_api(const UserOptions &options)
{
	UserOptions prepared(options);
	if (prepared.config == BuildConfiguration::Release)
		prepared.vdebug = VideoDebug::Disabled;
	prepared.vapi = video_api_for_render_api(Orvanta::Render::getAPI());
	return prepared;
}

} // namespace build

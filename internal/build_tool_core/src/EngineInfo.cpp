#include <build_tool_core/EngineInfo.h>

#include <build_tool_core/DirPath.h>

#include <Orvanta/BootConfig.h>
#include <Orvanta/Engine.h>
#include <Orvanta/FileSystem.h>
#include <Orvanta/Profiler.h>

#include <QCoreApplication>
#include <QDebug>

namespace build
{

namespace
{

// The engine takes "" for the data folder itself; an empty location must stay empty.
QString absolute(const Orvanta::String &path)
{
	if (path.empty())
		return QString();
	return QString::fromUtf8(Orvanta::FileSystem::getAbsolutePath(path.get()).get());
}

} // namespace

EngineInfo::EngineInfo()
{
	using Orvanta::Engine;
	const Orvanta::String shader_cache = Engine::getShaderCachePath();

	// A relative name the file system does not know is taken from the shader cache folder; an
	// absolute one is already complete.
	Orvanta::String file = Orvanta::BootConfig::getPath();
	if (!Orvanta::FileSystem::isVirtualFile(file.get()) && !file.startsWith("/"))
		file = shader_cache + file;
	reported_file = absolute(file);
	reported_path = absolute(Engine::getCacheFilePath());
	reported_dir = to_dir_path(absolute(shader_cache));
	data_path = to_dir_path(absolute(Engine::getDataPath()));
	binaries_path = to_dir_path(absolute(Engine::getBinaryPath()));

	binary = binary_from_build_configuration(Engine::getBuildConfiguration(), Orvanta::Profiler::getMicroprofileUrl());
	precision = Precision::Double;
	system = System::Linux;
}

Binary binary_from_build_configuration(int configuration, const char *profiler_url)
{
	switch (configuration)
	{
	case Orvanta::Engine::BUILD_CONFIG_DEBUG: return Binary::Debug;
	case Orvanta::Engine::BUILD_CONFIG_DEVELOPMENT: return Binary::Development;
	case Orvanta::Engine::BUILD_CONFIG_RELEASE: return Binary::Release;
	default: break;
	}
	qWarning().noquote() << QCoreApplication::translate("EngineInfo",
		"[Build Tool] EngineInfo. Cannot detect a build configuration");
	return profiler_url && profiler_url[0] ? Binary::Development : Binary::Release;
}

} // namespace build

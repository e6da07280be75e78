#include <packages/addon/Manager.h>

#include "ProjectBounds.h"

#include <zedaraveri/PluginManager.h>
#include <zedaraveri/core/Paths.h>

#include <Orvanta/Log.h>
#include <Orvanta/Plugin.h>

#include <QFileInfo>

#include <algorithm>

namespace addon
{

namespace
{

// The loaders list libraries under their canonical paths; the project root may reach them another way.
QString comparable_path(const char *path)
{
	const QString given = QString::fromUtf8(path);
	const QString canonical = QFileInfo(given).canonicalFilePath();
	return canonical.isEmpty() ? given : canonical;
}

// The plug-in's name as its file gives it: "libName_plugin_double_x64.so" gives "Name".
Orvanta::String name_from_file(const char *path, const Orvanta::String &suffix)
{
	std::string name = Orvanta::String::basename(Orvanta::String(path)).str();
	name.resize(name.size() - std::min(name.size(), static_cast<size_t>(suffix.size())));
	if (name.rfind("lib", 0) == 0 && name.size() > 3)
		name.erase(0, 3);
	return Orvanta::String(name);
}

void log_not_found(const char *path)
{
	Orvanta::Log::error("addon::Manager: can't find plugin %s.\n", path);
}

} // namespace

bool Manager::unload_plugins(const char *path)
{
	const Orvanta::String file(path);
	if (is_engine_plugin_file(file))
		return unload_engine_plugin(path);
	if (is_editor_plugin_file(file))
		return unload_editor_plugin(path);
	return false;
}

bool Manager::unload_engine_plugin(const char *path) const
{
	const QString wanted = comparable_path(path);
	Orvanta::Plugin *plugin = nullptr;
	for (int i = 0; i < Orvanta::Plugins::getNum() && !plugin; ++i)
		if (core::areEqualPaths(to_qstring(Orvanta::Plugins::getPath(i)), wanted))
			plugin = Orvanta::Plugins::getInterface(i);
	if (!plugin)
	{
		log_not_found(path);
		return false;
	}
	// Taken before the release: the object goes with it.
	Orvanta::String name(plugin->getName());
	if (name.empty())
		name = name_from_file(path, pkg::addon::plugin_suffix());
	if (Orvanta::Plugins::release(plugin))
		return true;
	Orvanta::Log::error("addon::Manager: can't unload plugin %s.\n", name.get());
	return false;
}

bool Manager::unload_editor_plugin(const char *path) const
{
	OrvantaEditor::PluginManager *plugins = OrvantaEditor::PluginManager::instance();
	const QString wanted = comparable_path(path);
	QString found;
	if (plugins)
		for (const OrvantaEditor::PluginManager::PluginSpec &spec : plugins->pluginSpecs())
			if (core::areEqualPaths(spec.filePath, wanted))
				found = spec.filePath;
	if (found.isEmpty())
	{
		log_not_found(path);
		return false;
	}
	if (plugins->removePlugin(found))
		return true;
	Orvanta::Log::error("addon::Manager: can't unload plugin %s.\n",
		name_from_file(path, pkg::addon::editor_plugin_suffix()).get());
	return false;
}

} // namespace addon

#include "AddonProject.h"
#include "LogLines.h"

#include <packages/addon/Manager.h>

#include <zedaraveri/PluginManager.h>

#include <Orvanta/Plugin.h>

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace
{

// An add-on whose files are an editor plug-in and an engine plug-in, both loaded, and an engine
// plug-in nobody loaded.
struct PluginAddon
{
	PluginAddon()
	{
		editor = copy(EDITOR_PLUGIN_FILE, "editor_plugins/libAddonSample_editorplugin_double_x64.so");
		engine = copy(ENGINE_PLUGIN_FILE, "bin/libAddonSample_plugin_double_x64.so");
		notLoaded = copy(ENGINE_PLUGIN_FILE, "bin/libIdle_plugin_double_x64.so");
		project.writeMeta("C", addonMeta("C", {},
			{"editor_plugins/libAddonSample_editorplugin_double_x64.so", "bin/libAddonSample_plugin_double_x64.so",
				"bin/libIdle_plugin_double_x64.so"}));
		plugins.loadPluginSpecs({project.path("editor_plugins")});
		plugins.loadPlugins();
		EXPECT_EQ(plugins.pluginInstances().size(), 1);
		EXPECT_TRUE(Orvanta::Plugins::load(engine.toUtf8().constData()));
	}
	~PluginAddon()
	{
		while (Orvanta::Plugins::getNum() > 0)
			Orvanta::Plugins::release(Orvanta::Plugins::getInterface(0));
	}
	QString copy(const char *from, const QString &relative)
	{
		const QString to = project.write(relative, QByteArray());
		QFile::remove(to);
		EXPECT_TRUE(QFile::copy(QString::fromUtf8(from), to));
		return to;
	}

	AddonProject project;
	OrvantaEditor::PluginManager plugins{nullptr};
	QString editor;
	QString engine;
	QString notLoaded;
};

TEST(AddonManagerPlugins, PluginsAreUnloadedBeforeTheirFilesGo)
{
	PluginAddon c;
	const QString editorListedAs = QFileInfo(c.editor).canonicalFilePath();
	QStringList existedAtUnload;
	QObject receiver;
	QObject::connect(&c.plugins, &OrvantaEditor::PluginManager::aboutToBeUnloadedPlugin, &receiver,
		[&](const QString &file) { existedAtUnload << (QFile::exists(file) ? file : QString()); });
	const int listener = Orvanta::Log::addListener([&](Orvanta::Log::Level, const char *text) {
		if (QString::fromUtf8(text).startsWith("Plugins: unloaded "))
			existedAtUnload << (QFile::exists(c.engine) ? c.engine : QString());
	});
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	addon::Manager manager = managerOf(c.project);

	EXPECT_EQ(manager.remove("C"), 1);
	Orvanta::Log::removeListener(listener);

	EXPECT_EQ(existedAtUnload, (QStringList{editorListedAs, c.engine}));
	EXPECT_TRUE(c.plugins.pluginSpecs().isEmpty());
	EXPECT_EQ(Orvanta::Plugins::getNum(), 0);
	EXPECT_EQ(errors.lines(), QStringList{"addon::Manager: can't find plugin " + c.notLoaded + ".\n"});
	for (const QString &file : {c.editor, c.engine, c.notLoaded})
		EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
	EXPECT_FALSE(c.project.exists("bin"));
	EXPECT_FALSE(c.project.exists("editor_plugins"));
}

TEST(AddonManagerPlugins, UnloadPluginsAnswersPerPath)
{
	PluginAddon c;
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	addon::Manager manager = managerOf(c.project);
	const QString unknownEditor = c.project.path("editor_plugins/libOther_editorplugin_double_x64.so");

	EXPECT_FALSE(manager.unload_plugins(c.project.path("bin/readme.txt").toUtf8().constData()));
	EXPECT_FALSE(manager.unload_plugins(unknownEditor.toUtf8().constData()));
	EXPECT_FALSE(manager.unload_plugins(c.notLoaded.toUtf8().constData()));
	EXPECT_TRUE(manager.unload_plugins(c.engine.toUtf8().constData()));
	EXPECT_FALSE(manager.unload_plugins(c.engine.toUtf8().constData())) << "released already";
	EXPECT_TRUE(manager.unload_plugins(c.editor.toUtf8().constData()));
	EXPECT_EQ(errors.lines(), (QStringList{"addon::Manager: can't find plugin " + unknownEditor + ".\n",
								  "addon::Manager: can't find plugin " + c.notLoaded + ".\n",
								  "addon::Manager: can't find plugin " + c.engine + ".\n"}));
	EXPECT_TRUE(QFile::exists(c.engine)) << "unloading deletes nothing";
}

} // namespace

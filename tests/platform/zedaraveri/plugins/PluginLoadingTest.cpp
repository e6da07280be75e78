#include <zedaraveri/PluginManager.h>
#include <zedaraveri/plugins/DefaultPluginsDir.h>

#include "LogLines.h"
#include "TempFolder.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

using OrvantaEditor::PluginManager;

// A plug-in folder holding a copy of the sample plug-in under the given name.
QString copySamplePlugin(const TempFolder &folder, const QString &name)
{
	const QString target = folder.file(name);
	EXPECT_TRUE(QFile::copy(QStringLiteral(SAMPLE_PLUGIN_FILE), target));
	return QFileInfo(target).canonicalFilePath();
}

TEST(PluginLoading, NothingToLoadFromAnEmptyOrMissingFolder)
{
	TempFolder folder;
	PluginManager manager(nullptr);
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	manager.loadPluginSpecs({folder.path(), folder.file(QStringLiteral("missing"))});
	manager.loadPlugins();
	EXPECT_TRUE(manager.pluginSpecs().isEmpty());
	EXPECT_TRUE(manager.pluginInstances().isEmpty());
	EXPECT_TRUE(errors.lines().isEmpty());
}

TEST(PluginLoading, LoadsAPluginAndListsEachFileOnce)
{
	TempFolder folder;
	const QString path = copySamplePlugin(folder, QStringLiteral("libsample.so"));
	folder.write(QStringLiteral("notes.txt"), "not a library");
	PluginManager manager(nullptr);
	manager.loadPluginSpecs({folder.path()});
	manager.loadPluginSpecs({folder.path()});
	manager.loadPlugins();

	ASSERT_EQ(manager.pluginSpecs().size(), 1);
	EXPECT_EQ(manager.pluginSpecs()[0].filePath, path);
	EXPECT_TRUE(manager.pluginSpecs()[0].loaded);
	ASSERT_EQ(manager.pluginInstances().size(), 1);
	EXPECT_EQ(manager.pluginInstances()[0]->objectName(), QStringLiteral("SamplePlugin"));
}

TEST(PluginLoading, DamagedFileIsLoggedAndSkipped)
{
	struct Case
	{
		const char *name;
		QByteArray content;
	};
	const Case cases[] = {
		{"libbroken.so", QByteArray("\x7f" "ELF but nothing more")},
		{"libempty.so", QByteArray()},
		{"libtext.so", QByteArray("plain text pretending to be a library")},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		TempFolder folder;
		const QString damaged = QFileInfo(folder.write(QString::fromLatin1(c.name), c.content)).canonicalFilePath();
		copySamplePlugin(folder, QStringLiteral("libzgood.so"));
		PluginManager manager(nullptr);
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		manager.loadPluginSpecs({folder.path()});
		manager.loadPlugins();

		ASSERT_EQ(manager.pluginSpecs().size(), 2);
		EXPECT_EQ(manager.pluginSpecs()[0].filePath, damaged);
		EXPECT_FALSE(manager.pluginSpecs()[0].loaded);
		EXPECT_FALSE(manager.pluginSpecs()[0].error.isEmpty());
		EXPECT_EQ(errors.countStartingWith(QStringLiteral("Plugins: cannot load \"%1\": ").arg(damaged)), 1);
		// The good plug-in beside it still loads.
		EXPECT_TRUE(manager.pluginSpecs()[1].loaded);
		EXPECT_EQ(manager.pluginInstances().size(), 1);
	}
}

TEST(PluginLoading, UnloadAnnouncesEachPluginWhileItIsStillLoaded)
{
	TempFolder folder;
	const QString path = copySamplePlugin(folder, QStringLiteral("libsample.so"));
	PluginManager manager(nullptr);
	manager.loadPluginSpecs({folder.path()});
	manager.loadPlugins();

	QStringList announced;
	int instancesWhenAnnounced = -1;
	// The receiver goes before the locals it writes to, so the manager's own unload at the end of
	// the test reaches no dead variable.
	QObject receiver;
	QObject::connect(&manager, &PluginManager::aboutToBeUnloadedPlugin, &receiver, [&](const QString &file) {
		announced.append(file);
		instancesWhenAnnounced = manager.pluginInstances().size();
	});
	QSignalSpy unloaded(&manager, &PluginManager::pluginsUnloaded);
	manager.unloadPlugins();

	EXPECT_EQ(announced, QStringList{path});
	EXPECT_EQ(instancesWhenAnnounced, 1);
	EXPECT_EQ(unloaded.count(), 1);
	EXPECT_TRUE(manager.pluginInstances().isEmpty());
	EXPECT_FALSE(manager.pluginSpecs()[0].loaded);

	// Nothing is left to announce a second time; a new load brings it back.
	manager.unloadPlugins();
	EXPECT_EQ(announced.size(), 1);
	manager.loadPlugins();
	EXPECT_EQ(manager.pluginInstances().size(), 1);
}

TEST(PluginLoading, DestroyingTheManagerAnnouncesTheUnload)
{
	TempFolder folder;
	copySamplePlugin(folder, QStringLiteral("libsample.so"));
	auto manager = std::make_unique<PluginManager>(nullptr);
	manager->loadPluginSpecs({folder.path()});
	manager->loadPlugins();
	int announced = 0;
	QObject::connect(manager.get(), &PluginManager::aboutToBeUnloadedPlugin, [&announced] { ++announced; });
	manager.reset();
	EXPECT_EQ(announced, 1);
}

TEST(PluginLoading, RemovePluginUnloadsAndForgetsOnlyThatOne)
{
	TempFolder folder;
	const QString first = copySamplePlugin(folder, QStringLiteral("libfirst.so"));
	const QString second = copySamplePlugin(folder, QStringLiteral("libsecond.so"));
	PluginManager manager(nullptr);
	manager.loadPluginSpecs({folder.path()});
	manager.loadPlugins();
	ASSERT_EQ(manager.pluginInstances().size(), 2);
	// glibc may keep a Qt library mapped after dlclose, so the root objects tell what was unloaded.
	const QPointer<QObject> firstRoot = manager.pluginInstances()[0];
	const QPointer<QObject> secondRoot = manager.pluginInstances()[1];
	QStringList announced;
	QObject receiver;
	QObject::connect(&manager, &PluginManager::aboutToBeUnloadedPlugin, &receiver,
		[&announced](const QString &file) { announced.append(file); });
	QSignalSpy allUnloaded(&manager, &PluginManager::pluginsUnloaded);

	EXPECT_TRUE(manager.removePlugin(first));
	EXPECT_EQ(announced, QStringList{first});
	EXPECT_TRUE(firstRoot.isNull());
	EXPECT_FALSE(secondRoot.isNull());
	ASSERT_EQ(manager.pluginSpecs().size(), 1);
	EXPECT_EQ(manager.pluginSpecs()[0].filePath, second);
	EXPECT_EQ(manager.pluginInstances().size(), 1);
	EXPECT_EQ(allUnloaded.count(), 0);

	// Forgotten: neither a second removal nor a new load brings it back.
	EXPECT_FALSE(manager.removePlugin(first));
	manager.loadPlugins();
	EXPECT_EQ(manager.pluginInstances().size(), 1);
	EXPECT_FALSE(manager.removePlugin(folder.file(QStringLiteral("LIBSECOND.so"))));
	EXPECT_FALSE(manager.removePlugin(QString()));
	EXPECT_EQ(announced.size(), 1);
}

TEST(PluginLoading, RemovePluginForgetsOneListedButNotLoaded)
{
	TempFolder folder;
	const QString path = copySamplePlugin(folder, QStringLiteral("libsample.so"));
	PluginManager manager(nullptr);
	manager.loadPluginSpecs({folder.path()});
	int announced = 0;
	QObject::connect(&manager, &PluginManager::aboutToBeUnloadedPlugin, [&announced] { ++announced; });
	EXPECT_TRUE(manager.removePlugin(path));
	EXPECT_TRUE(manager.pluginSpecs().isEmpty());
	EXPECT_EQ(announced, 0);
	manager.loadPlugins();
	EXPECT_TRUE(manager.pluginInstances().isEmpty());
}

TEST(PluginLoading, DefaultFolderIsBesideTheBinaries)
{
	EXPECT_EQ(core::getDefaultPluginsDir(), QCoreApplication::applicationDirPath() + QStringLiteral("/plugins/"));
}

} // namespace

#include "LogLines.h"
#include "ManagerWithSdk.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "TestProject.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/cs/Manager.h>

#include <Orvanta/FileSystem.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{

// Puts PATH back when the test ends.
class PathGuard
{
public:
	PathGuard() : saved_(qgetenv("PATH")) {}
	~PathGuard() { qputenv("PATH", saved_); }
	PathGuard(const PathGuard &) = delete;
	PathGuard &operator=(const PathGuard &) = delete;

private:
	QByteArray saved_;
};

// Counts the flushes the manager starts itself.
class CountingManager : public ManagerWithSdk
{
public:
	using ManagerWithSdk::ManagerWithSdk;
	FlushResult flush() override
	{
		++flushes;
		return ManagerWithSdk::flush();
	}
	int flushes = 0;
};

Orvanta::OGUID guid(uint32_t n)
{
	return Orvanta::OGUID(n, 0, 0, 0, 1);
}

TEST(CsManager, InitIsFalseWhenNoDotnetIsOnPath)
{
	PathGuard path;
	ScopedEnvironment root("DOTNET_ROOT", std::nullopt);
	TempFolder empty;
	qputenv("PATH", QFile::encodeName(empty.path()));
	LogLines messages(Orvanta::Log::LEVEL_MESSAGE);

	cs::Manager manager(nullptr);
	QSignalSpy finished(&manager, &cs::Manager::compilationFinished);
	EXPECT_FALSE(manager.init());
	EXPECT_FALSE(manager.initialized());
	EXPECT_TRUE(manager.dotnetPath().isEmpty());
	EXPECT_EQ(messages.countStartingWith("C# components are off: no .NET SDK found (\"dotnet\" is not on PATH or in $DOTNET_ROOT)."), 1);

	// Off means off: the routed calls change nothing and a flush fails.
	manager.csharpAssetAdded(guid(1), "/p/data/Player.cs");
	manager.csharpAssetChanged(guid(1));
	manager.presetAdded(guid(2), "/p/data/play.csplay");
	EXPECT_TRUE(manager.sources().isEmpty());
	EXPECT_TRUE(manager.presets().isEmpty());
	EXPECT_TRUE(manager.pendingSources().isEmpty());
	EXPECT_EQ(manager.flush(), cs::Manager::FLUSH_FAILED);
	EXPECT_EQ(finished.count(), 0);
}

TEST(CsManager, InitAsksTheDotnetToolOnPathForAnSdk)
{
	struct Case
	{
		const char *name;
		QByteArray script;
		bool initialized;
	};
	const Case cases[] = {
		{"an SDK", "echo '8.0.100 [/usr/share/dotnet/sdk]'", true},
		{"two SDKs", "echo '6.0.400 [/usr/share/dotnet/sdk]'; echo '8.0.100-rc.1.23455.8 [/usr/share/dotnet/sdk]'",
			true},
		{"a runtime only", "true", false},
		{"a failing tool", "echo '8.0.100 [/usr/share/dotnet/sdk]'; exit 3", false},
		{"other output", "echo 'Welcome to .NET'", false},
	};
	for (const Case &c : cases)
	{
		PathGuard path;
		TempFolder bin;
		const QString tool = bin.write("dotnet", "#!/bin/sh\n" + c.script + "\n");
		QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
		qputenv("PATH", QFile::encodeName(bin.path()));

		cs::Manager manager(nullptr);
		EXPECT_EQ(manager.init(), c.initialized) << c.name;
		EXPECT_EQ(manager.initialized(), c.initialized) << c.name;
		EXPECT_EQ(manager.dotnetPath(), c.initialized ? tool : QString()) << c.name;
	}
}

TEST(CsManager, SdkListingIsRecognised)
{
	struct Case
	{
		QByteArray output;
		bool sdk;
	};
	const Case cases[] = {
		{"8.0.100 [/usr/share/dotnet/sdk]\n", true},
		{"  7.0.203 [C:\\Program Files\\dotnet\\sdk]\r\n", true},
		{"9.0.100-preview.1.24101.2 [/home/u/.dotnet/sdk]", true},
		{"", false},
		{"\n\n", false},
		{"8.0.100\n", false},
		{"Microsoft.NETCore.App 8.0.0 [/usr/share/dotnet/shared/Microsoft.NETCore.App]\n", false},
		{"command not found\n", false},
	};
	for (const Case &c : cases)
		EXPECT_EQ(cs::Manager::hasSdk(c.output), c.sdk) << c.output.constData();
}

TEST(CsManager, InitTakesTheSourcesAndPresetsTheFirstScanFound)
{
	TestProject project;
	project.write("scripts/Player.cs", "class Player {}");
	project.write("scripts/run.csplay", "{}");
	project.write("materials/a.mat", "{\"format\": 1, \"textures\": {}}");
	const auto assets = project.open();
	ASSERT_TRUE(assets);
	const Orvanta::OGUID player = assets->asset(project.path("scripts/Player.cs")).guid();
	const Orvanta::OGUID preset = assets->asset(project.path("scripts/run.csplay")).guid();
	ASSERT_FALSE(player.isEmpty());
	ASSERT_FALSE(preset.isEmpty());

	ManagerWithSdk manager(assets.get());
	ASSERT_TRUE(manager.init());
	EXPECT_EQ(manager.sources(), (QHash<Orvanta::OGUID, QString>{{player, project.path("scripts/Player.cs")}}));
	EXPECT_EQ(manager.presets(), (QHash<Orvanta::OGUID, QString>{{preset, project.path("scripts/run.csplay")}}));
	EXPECT_TRUE(manager.pendingSources().isEmpty());

	// A source that failed validation is reported changed before anything else: it becomes pending.
	manager.csharpAssetChanged(player);
	EXPECT_EQ(manager.pendingSources(), QSet<Orvanta::OGUID>{player});
	// A GUID the asset manager does not know is no source.
	manager.csharpAssetChanged(guid(99));
	EXPECT_EQ(manager.pendingSources(), QSet<Orvanta::OGUID>{player});
	EXPECT_EQ(manager.flush(), cs::Manager::FLUSH_DONE);
	EXPECT_TRUE(manager.pendingSources().isEmpty());
}

TEST(CsManager, RoutedCallsKeepSourcesPresetsAndPendingChanges)
{
	ManagerWithSdk manager(nullptr);
	ASSERT_TRUE(manager.init());

	manager.csharpAssetAdded(guid(1), "/p/data/scripts/Player.cs");
	manager.csharpAssetAdded(guid(2), "/p/data/scripts/ai/Enemy.cs");
	manager.csharpAssetAdded(guid(3), "/p/data/other/Tool.cs");
	manager.presetAdded(guid(10), "/p/data/scripts/run.csplay");
	EXPECT_EQ(manager.pendingSources().size(), 3);
	EXPECT_EQ(manager.flush(), cs::Manager::FLUSH_DONE);

	manager.dirMoved("/p/data/scripts", "/p/data/code");
	EXPECT_EQ(manager.sources().value(guid(1)), "/p/data/code/Player.cs");
	EXPECT_EQ(manager.sources().value(guid(2)), "/p/data/code/ai/Enemy.cs");
	EXPECT_EQ(manager.sources().value(guid(3)), "/p/data/other/Tool.cs");
	EXPECT_EQ(manager.presets().value(guid(10)), "/p/data/code/run.csplay");
	EXPECT_EQ(manager.pendingSources(), (QSet<Orvanta::OGUID>{guid(1), guid(2)}));
	manager.flush();

	// A folder whose name merely starts like another's is not inside it.
	manager.csharpAssetAdded(guid(4), "/p/data/code2/Other.cs");
	manager.flush();
	as::FileInfo removedDir;
	removedDir.path = "/p/data/code";
	removedDir.type = as::FileInfo::TYPE_FOLDER;
	manager.dirRemoved(removedDir);
	EXPECT_EQ(manager.sources().keys().size(), 2);
	EXPECT_TRUE(manager.sources().contains(guid(3)));
	EXPECT_TRUE(manager.sources().contains(guid(4)));
	EXPECT_TRUE(manager.presets().isEmpty());
	EXPECT_EQ(manager.pendingSources(), (QSet<Orvanta::OGUID>{guid(1), guid(2)}));
	manager.flush();

	manager.csharpAssetMoved(guid(3), "/p/data/tools/Tool.cs");
	EXPECT_EQ(manager.sources().value(guid(3)), "/p/data/tools/Tool.cs");
	manager.csharpAssetRemoved(guid(4));
	EXPECT_FALSE(manager.sources().contains(guid(4)));
	EXPECT_EQ(manager.pendingSources(), (QSet<Orvanta::OGUID>{guid(3), guid(4)}));

	manager.presetAdded(guid(11), "/p/data/a.csplay");
	manager.presetMoved(guid(11), "/p/data/b.csplay");
	EXPECT_EQ(manager.presets().value(guid(11)), "/p/data/b.csplay");
	manager.presetRemoved(guid(11));
	EXPECT_TRUE(manager.presets().isEmpty());

	manager.shutdown();
	EXPECT_FALSE(manager.initialized());
	EXPECT_TRUE(manager.sources().isEmpty());
	EXPECT_EQ(manager.flush(), cs::Manager::FLUSH_FAILED);
}

TEST(CsManager, PostInitHandsPendingChangesToTheBuildOnlyWhenRunning)
{
	CountingManager manager(nullptr);
	manager.postInit();
	EXPECT_EQ(manager.flushes, 0);

	ASSERT_TRUE(manager.init());
	manager.csharpAssetAdded(guid(1), "/p/data/Player.cs");
	manager.postInit();
	EXPECT_EQ(manager.flushes, 1);
	EXPECT_TRUE(manager.pendingSources().isEmpty());
	EXPECT_TRUE(manager.isBuildDirty());

	manager.shutdown();
	manager.postInit();
	EXPECT_EQ(manager.flushes, 1);
}

TEST(CsManager, BuildIsDirtyUntilACompilationSucceeds)
{
	ManagerWithSdk manager(nullptr);
	manager.setDirtyBuild();
	EXPECT_FALSE(manager.isBuildDirty()) << "off means off";

	ASSERT_TRUE(manager.init());
	EXPECT_FALSE(manager.isBuildDirty());
	manager.setDirtyBuild();
	EXPECT_TRUE(manager.isBuildDirty());
	emit manager.compilationFinished(false);
	EXPECT_TRUE(manager.isBuildDirty());
	emit manager.compilationFinished(true);
	EXPECT_FALSE(manager.isBuildDirty());

	// A flush with nothing to hand over leaves the build as it was; one with changes makes it dirty.
	EXPECT_EQ(manager.flush(), cs::Manager::FLUSH_DONE);
	EXPECT_FALSE(manager.isBuildDirty());
	manager.csharpAssetChanged(guid(1));
	manager.csharpAssetAdded(guid(2), "/p/data/Enemy.cs");
	manager.flush();
	EXPECT_TRUE(manager.isBuildDirty());

	manager.shutdown();
	EXPECT_FALSE(manager.isBuildDirty());
}

TEST(CsManager, CreateComponentWritesAClassNamedAsItsFile)
{
	TestProject project;
	project.write("scripts/readme.txt", "user notes");
	const auto assets = project.open();
	ASSERT_TRUE(assets);
	cs::Manager manager(assets.get());

	struct Case
	{
		QString folder;
		QString file;
	};
	// The second component in the same folder takes the next free name: nothing is overwritten.
	const Case cases[] = {
		{project.path("scripts"), "scripts/NewComponent.cs"},
		{"scripts", "scripts/NewComponent_1.cs"},
		{project.root(), "NewComponent.cs"},
	};
	for (const Case &c : cases)
	{
		const Orvanta::OGUID created = manager.createComponent(c.folder);
		ASSERT_FALSE(created.isEmpty()) << c.file.toStdString();
		const as::Asset asset = assets->asset(created);
		EXPECT_EQ(asset.path(), project.path(c.file));
		EXPECT_EQ(asset.type(), as::ASSET_TYPE_CSHARP_COMPONENT);
		EXPECT_FALSE(asset.isBlocked()) << "the import check finds the class";
		const QString name = QFileInfo(c.file).completeBaseName();
		EXPECT_EQ(project.read(c.file), QStringLiteral("public class %1\n{\n}\n").arg(name).toUtf8());
	}
	EXPECT_EQ(project.read("scripts/NewComponent.cs"), QByteArray("public class NewComponent\n{\n}\n"));
}

TEST(CsManager, CreateComponentRefusesAFolderOutsideTheProject)
{
	TestProject project;
	TempFolder outside;
	const auto assets = project.open();
	ASSERT_TRUE(assets);
	const int before = assets->getNumAssets();

	struct Case
	{
		as::AssetManager *assets;
		QString folder;
		QString error;
	};
	const Case cases[] = {
		{assets.get(), project.path("missing"), "Cannot create \"NewComponent.cs\": \""},
		{assets.get(), outside.path(), "Cannot create \"NewComponent.cs\": \""},
		{nullptr, project.root(), "Cannot create \"NewComponent.cs\" in \""},
	};
	for (const Case &c : cases)
	{
		LogLines errors(Orvanta::Log::LEVEL_ERROR);
		cs::Manager manager(c.assets);
		EXPECT_TRUE(manager.createComponent(c.folder).isEmpty()) << c.folder.toStdString();
		EXPECT_EQ(errors.countStartingWith(c.error), 1) << errors.lines().join(QString()).toStdString();
	}
	EXPECT_EQ(assets->getNumAssets(), before);
	EXPECT_FALSE(project.exists("NewComponent.cs"));
	EXPECT_FALSE(QFileInfo::exists(outside.file("NewComponent.cs")));
}

// Neither a code editor nor a play process is set up, with or without an SDK: both answer false and
// say so, and the caller falls back (the desktop's viewer for a source).
TEST(CsManager, ExternalEditorAndPlayProcessAreNotAvailable)
{
	TestProject project;
	project.write("play/level.csplay", "{}");
	auto assets = project.open();
	ASSERT_TRUE(assets);
	const Orvanta::OGUID preset = assets->asset("play/level.csplay").guid();
	cs::Manager off(assets.get());
	ManagerWithSdk on(assets.get());
	ASSERT_TRUE(on.init());
	struct Case
	{
		cs::Manager *manager;
		const char *reason;
	};
	for (const Case &c : {Case{&off, "no .NET SDK"}, Case{&on, "the editor has no play process"}})
	{
		LogLines messages(Orvanta::Log::LEVEL_MESSAGE);
		LogLines warnings(Orvanta::Log::LEVEL_WARNING);
		EXPECT_FALSE(c.manager->openInExternalEditor(project.path("scripts/Mover.cs")));
		EXPECT_EQ(messages.countStartingWith(QStringLiteral("C# components: no external code editor is set up to open \"%1\"")
												 .arg(project.path("scripts/Mover.cs"))),
			1);
		EXPECT_FALSE(c.manager->startPlayProcess(preset));
		const QString file = c.manager == &on ? project.path("play/level.csplay") : QString::fromLatin1(preset.makeString().get());
		EXPECT_EQ(warnings.lines(),
			QStringList{QStringLiteral("C# components: playing \"%1\" is not available: %2.\n").arg(file, c.reason)});
	}
}

} // namespace

TEST(CsManager, PlayIsAvailableOnlyWhileTheManagerIsOnAndItsToolIsThere)
{
	TempFolder folder;
	const QString tool = folder.file("dotnet");
	QFile file(tool);
	ASSERT_TRUE(file.open(QIODevice::WriteOnly));
	file.close();
	ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));

	const QString install = QStringLiteral("\nInstall a .NET SDK and restart the editor.");
	ManagerWithTool off(tool);
	ManagerWithTool on(tool);
	ASSERT_TRUE(on.init());
	QString title = QStringLiteral("kept");
	QString text = QStringLiteral("kept");
	EXPECT_TRUE(on.isPlayAvailable(&title, &text));
	EXPECT_EQ(title, "kept");
	EXPECT_EQ(text, "kept");

	EXPECT_FALSE(off.isPlayAvailable(&title, &text));
	EXPECT_EQ(title, "C# Components Not Available");
	EXPECT_EQ(text, "C# components cannot be built or played: no .NET SDK was found." + install);
	EXPECT_FALSE(off.isPlayAvailable(nullptr, nullptr));

	ASSERT_TRUE(QFile::remove(tool));
	text.clear();
	EXPECT_FALSE(on.isPlayAvailable(nullptr, &text));
	EXPECT_EQ(text, "C# components cannot be built or played: the .NET tool (" + tool + ") is no longer there." + install);
}

namespace
{

TEST(CsManager, ProjectFileIsBesideTheDataFolderAndItsOutputInsideTheProject)
{
	struct Case
	{
		const char *name;
		QStringList files; // relative to the project folder
		QString project;   // "" for none
	};
	const Case cases[] = {
		{"one project file", {"Game.csproj"}, "Game.csproj"},
		{"the first by name", {"b.csproj", "a.csproj", "notes.txt"}, "a.csproj"},
		{"none", {"Game.sln", "data/inside.csproj"}, ""},
		{"a folder named so is no file", {"Folder.csproj/x"}, ""},
	};
	for (const Case &c : cases)
	{
		TestProject project;
		const QString folder = QDir::cleanPath(project.root() + "..") + "/";
		for (const QString &file : c.files)
			project.write("../" + file, "<Project/>");
		Orvanta::FileSystem::setDataPath(project.root().toUtf8().constData());
		cs::Manager manager(nullptr);
		EXPECT_EQ(manager.getProjectPath(), c.project.isEmpty() ? QString() : folder + c.project) << c.name;
		EXPECT_EQ(manager.getBinaryPath(), c.project.isEmpty() ? QString() : folder + "bin/csharp/") << c.name;
		Orvanta::FileSystem::setDataPath("");
	}
	cs::Manager manager(nullptr);
	EXPECT_EQ(manager.getProjectPath(), QString()) << "no project at all";
	EXPECT_EQ(manager.getBinaryPath(), QString()) << "no project at all";
}

} // namespace

#include "CountingReader.h"
#include "LogLines.h"
#include "TestProject.h"

#include <zedaraveri/as/AssetIndex.h>
#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/AssetType.h>
#include <zedaraveri/as/ImportSystem.h>
#include <zedaraveri/as/MetaFile.h>
#include <zedaraveri/as/PipelineAction.h>
#include <zedaraveri/as/TextureFile.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace
{

const QByteArray MATERIAL = "{\"format\": 1, \"textures\": {}}";

void writeSmallProject(const TestProject &project)
{
	project.writePng("textures/grass.png", 4, 4, Qt::green);
	project.write("materials/grass.mat", MATERIAL);
	project.write("meadow.world", "{\"format\": 1, \"nodes\": []}");
	project.write("notes/todo", "a plain file: no registered extension");
}

QMap<QString, Orvanta::OGUID> guidsByPath(const as::AssetManager &manager)
{
	QMap<QString, Orvanta::OGUID> result;
	for (const as::Asset &asset : manager.assets())
		result.insert(asset.path(), asset.guid());
	return result;
}

TEST(AssetManagerScan, FirstScanImportsPlainFilesAndTheNextFindsTheSameGuidsWithoutReading)
{
	TestProject project;
	writeSmallProject(project);

	as::AssetManager manager;
	QSignalSpy added(&manager, &as::AssetManager::added);
	QSignalSpy progress(&manager, &as::AssetManager::progress);
	QSignalSpy started(&manager, &as::AssetManager::pipelineStarted);
	QSignalSpy ended(&manager, &as::AssetManager::pipelineEnded);
	QSignalSpy end(&manager, &as::AssetManager::end);
	ASSERT_TRUE(initAndWait(manager, project.root()));

	EXPECT_EQ(manager.getNumAssets(), 3);
	EXPECT_EQ(added.count(), 3);
	ASSERT_FALSE(progress.isEmpty());
	EXPECT_EQ(progress.last().at(0).toInt(), 100);
	EXPECT_EQ(started.count(), ended.count());
	EXPECT_EQ(started.first().at(0).toInt(), as::PIPELINE_SCAN);
	bool importReported = false;
	for (const QList<QVariant> &signal : started)
		importReported = importReported || signal.at(0).toInt() == as::PIPELINE_IMPORT;
	EXPECT_TRUE(importReported);
	EXPECT_EQ(end.count(), 1);

	for (const char *file : {"textures/grass.png", "materials/grass.mat", "meadow.world"})
		EXPECT_TRUE(project.exists(QString(file) + ".meta")) << file;
	EXPECT_FALSE(project.exists("notes/todo.meta"));
	EXPECT_TRUE(project.exists(".editor2/assets.index"));

	// One type at a time, in path order; a type with no asset gives an empty list.
	const auto materials = manager.assets(as::ASSET_TYPE_MATERIAL);
	ASSERT_EQ(materials.size(), 1);
	EXPECT_EQ(materials[0].path(), project.path("materials/grass.mat"));
	EXPECT_TRUE(manager.assets(as::ASSET_TYPE_PROPERTY).empty());

	const as::Asset texture = manager.asset(project.path("textures/grass.png"));
	ASSERT_FALSE(texture.isNull());
	EXPECT_EQ(texture.type(), as::ASSET_TYPE_TEXTURE);
	EXPECT_EQ(texture.findSRuntime().guid(), texture.guid());
	EXPECT_EQ(texture.findSRuntime().path(), texture.path());
	const as::Runtime runtime = texture.findPRuntime();
	ASSERT_FALSE(runtime.isNull());
	EXPECT_EQ(texture.findWRuntime(), runtime);
	EXPECT_EQ(runtime.path(), as::runtimeFilePath(project.root(), runtime.guid(), "texture"));
	QFile runtimeFile(runtime.path());
	ASSERT_TRUE(runtimeFile.open(QIODevice::ReadOnly));
	as::TextureFile::Header header;
	QImage pixels;
	ASSERT_TRUE(as::TextureFile::read(runtimeFile.readAll(), &header, &pixels, nullptr));
	EXPECT_EQ(pixels.pixelColor(1, 1), QColor(Qt::green));
	EXPECT_TRUE(QFile::exists(as::addAExt(runtime.path())));
	EXPECT_FALSE(manager.asset(project.path("materials/grass.mat")).hasPRuntime()) << "the engine loads it as it is";

	const QMap<QString, Orvanta::OGUID> firstGuids = guidsByPath(manager);
	manager.shutdown();

	auto reader = std::make_shared<CountingReader>();
	as::AssetManager second;
	second.setFileReader(reader);
	QSignalSpy addedAgain(&second, &as::AssetManager::added);
	QSignalSpy changed(&second, &as::AssetManager::changed);
	ASSERT_TRUE(initAndWait(second, project.root()));
	EXPECT_EQ(guidsByPath(second), firstGuids);
	EXPECT_EQ(reader->reads(), QStringList()) << "nothing changed, so nothing is read";
	EXPECT_EQ(addedAgain.count(), 0);
	EXPECT_EQ(changed.count(), 0);
	second.shutdown();

	// A changed image is read (and only it), its runtime made again under the same GUID.
	project.writePng("textures/grass.png", 8, 8, Qt::red);
	auto thirdReader = std::make_shared<CountingReader>();
	as::AssetManager third;
	third.setFileReader(thirdReader);
	QSignalSpy changedThird(&third, &as::AssetManager::changed);
	ASSERT_TRUE(initAndWait(third, project.root()));
	EXPECT_EQ(thirdReader->reads(), QStringList{project.path("textures/grass.png")});
	ASSERT_EQ(changedThird.count(), 1);
	EXPECT_EQ(changedThird.first().at(0).value<Orvanta::OGUID>(), texture.guid());
	const as::Runtime remade = third.asset(texture.guid()).findPRuntime();
	EXPECT_EQ(remade.guid(), runtime.guid());
	QFile remadeFile(remade.path());
	ASSERT_TRUE(remadeFile.open(QIODevice::ReadOnly));
	ASSERT_TRUE(as::TextureFile::read(remadeFile.readAll(), &header, &pixels, nullptr));
	EXPECT_EQ(header.width, 8u);
	EXPECT_EQ(pixels.pixelColor(1, 1), QColor(Qt::red));
}

TEST(AssetManagerScan, OneChangedFileAmongManyIsTheOnlyOneRead)
{
	TestProject project;
	// Folders of materials, properties and plain files, one image in ten: enough assets for the scan
	// to compare them with the index on more than one thread.
	for (int i = 0; i < 2400; ++i)
	{
		const QString folder = QStringLiteral("f%1/").arg(i / 60);
		if (i % 10 == 9)
			project.writePng(folder + QStringLiteral("t%1.png").arg(i), 4, 4, Qt::green);
		else if (i % 10 == 8)
			project.write(folder + QStringLiteral("plain%1").arg(i), "no registered extension");
		else
			project.write(folder + QStringLiteral("a%1.%2").arg(i).arg(i % 2 ? "mat" : "prop"),
				i % 2 ? MATERIAL : QByteArray("{\"format\": 1, \"parameters\": {}}"));
	}
	QMap<QString, Orvanta::OGUID> guids;
	{
		auto manager = project.open();
		ASSERT_TRUE(manager);
		guids = guidsByPath(*manager);
	}
	ASSERT_EQ(guids.size(), 2160);

	as::MetaData edited;
	ASSERT_TRUE(as::MetaFile::read(project.read("f3/a190.prop.meta"), &edited, nullptr));
	edited.importParameters.set("note", QStringLiteral("edited by hand"));
	struct Case
	{
		const char *asset;
		const char *changedFile; // the file written, and the only one the scan may read
		std::function<void()> change;
	};
	const Case cases[] = {
		{"f1/a61.mat", "f1/a61.mat", [&] { project.write("f1/a61.mat", "{\"format\": 1, \"textures\": {}, \"x\": 1}"); }},
		{"f2/t139.png", "f2/t139.png", [&] { project.writePng("f2/t139.png", 8, 8, Qt::red); }},
		{"f3/a190.prop", "f3/a190.prop.meta", [&] { project.write("f3/a190.prop.meta", as::MetaFile::write(edited)); }},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.changedFile);
		c.change();
		auto reader = std::make_shared<CountingReader>();
		as::AssetManager manager;
		manager.setFileReader(reader);
		QSignalSpy added(&manager, &as::AssetManager::added);
		QSignalSpy changed(&manager, &as::AssetManager::changed);
		QSignalSpy removed(&manager, &as::AssetManager::removed);
		ASSERT_TRUE(initAndWait(manager, project.root()));
		EXPECT_EQ(reader->reads(), QStringList{project.path(c.changedFile)});
		ASSERT_EQ(changed.count(), 1);
		EXPECT_EQ(changed.first().at(0).value<Orvanta::OGUID>(), guids.value(project.path(c.asset)));
		EXPECT_EQ(added.count(), 0);
		EXPECT_EQ(removed.count(), 0);
		EXPECT_EQ(guidsByPath(manager), guids);
	}
}

// The next session starts from the index's state and keeps what did not change: whatever went away
// while the editor was closed must leave that state too.
TEST(AssetManagerScan, ChangesMadeBetweenSessionsAreFoundAgainstTheIndex)
{
	TestProject project;
	writeSmallProject(project);
	project.write("notes/more/deep", "another plain file");
	QMap<QString, Orvanta::OGUID> before;
	{
		auto manager = project.open();
		ASSERT_TRUE(manager);
		before = guidsByPath(*manager);
	}
	ASSERT_EQ(before.size(), 3);
	ASSERT_TRUE(QFile::remove(project.path("meadow.world")));
	ASSERT_TRUE(QFile::remove(project.path("meadow.world.meta")));
	ASSERT_TRUE(QDir(project.root()).rename("materials", "stuff"));
	ASSERT_TRUE(QDir(project.path("notes")).removeRecursively());
	project.write("forest.world", "{\"format\": 1, \"nodes\": []}");

	as::AssetManager manager;
	QSignalSpy added(&manager, &as::AssetManager::added);
	QSignalSpy moved(&manager, &as::AssetManager::moved);
	QSignalSpy removed(&manager, &as::AssetManager::removed);
	ASSERT_TRUE(initAndWait(manager, project.root()));

	ASSERT_EQ(removed.count(), 1);
	EXPECT_EQ(removed.first().at(0).value<as::Asset>().guid(), before.value(project.path("meadow.world")));
	ASSERT_EQ(moved.count(), 1);
	EXPECT_EQ(moved.first().at(0).value<Orvanta::OGUID>(), before.value(project.path("materials/grass.mat")));
	ASSERT_EQ(added.count(), 1);
	const QMap<QString, Orvanta::OGUID> after = guidsByPath(manager);
	EXPECT_EQ(after.keys(), QStringList({project.path("forest.world"), project.path("stuff/grass.mat"),
								project.path("textures/grass.png")}));
	EXPECT_EQ(after.value(project.path("stuff/grass.mat")), before.value(project.path("materials/grass.mat")));
	EXPECT_EQ(after.value(project.path("textures/grass.png")), before.value(project.path("textures/grass.png")));
	EXPECT_TRUE(manager.asset("meadow.world").isNull());
	EXPECT_FALSE(manager.hasAsset(before.value(project.path("meadow.world"))));
	EXPECT_TRUE(manager.asset("materials/grass.mat").isNull());

	const QString top = project.root().left(project.root().size() - 1);
	QStringList folders;
	for (const as::FileInfo &info : manager.dirs())
		folders.append(info.path);
	EXPECT_EQ(folders, QStringList({top, project.path("stuff"), project.path("textures")}));
	EXPECT_TRUE(manager.plainFilesForDirectory(project.path("notes")).isEmpty());
	int plainFiles = 0;
	manager.enumFiles([&plainFiles](const as::FileInfo &info) { plainFiles += info.guid.isEmpty() ? 1 : 0; });
	EXPECT_EQ(plainFiles, 0);
}

TEST(AssetManagerScan, ParametersChangedInTheSidecarMakeTheRuntimeAgain)
{
	TestProject project;
	project.writePng("textures/grass.png", 4, 4, Qt::green);
	Orvanta::OGUID runtime;
	{
		auto manager = project.open();
		ASSERT_TRUE(manager);
		runtime = manager->asset("textures/grass.png").findPRuntime().guid();
	}
	as::MetaData meta;
	ASSERT_TRUE(as::MetaFile::read(project.read("textures/grass.png.meta"), &meta, nullptr));
	meta.importParameters.set("flip_y", true);
	project.write("textures/grass.png.meta", as::MetaFile::write(meta));

	auto reader = std::make_shared<CountingReader>();
	auto manager = project.open(reader);
	ASSERT_TRUE(manager);
	EXPECT_TRUE(reader->reads().contains(project.path("textures/grass.png")));
	QFile file(as::runtimeFilePath(project.root(), runtime, "texture"));
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	as::TextureFile::Header header;
	QImage pixels;
	ASSERT_TRUE(as::TextureFile::read(file.readAll(), &header, &pixels, nullptr));
	EXPECT_TRUE(header.flags & as::TextureFile::FLAG_FLIP_Y);
}

TEST(AssetManagerScan, WithoutTheIndexEverySidecarIsReadOnceAndGuidsStay)
{
	TestProject project;
	writeSmallProject(project);
	QMap<QString, Orvanta::OGUID> firstGuids;
	{
		auto manager = project.open();
		ASSERT_TRUE(manager);
		firstGuids = guidsByPath(*manager);
	}
	ASSERT_TRUE(QFile::remove(as::AssetIndex::path(project.root())));
	auto reader = std::make_shared<CountingReader>();
	auto manager = project.open(reader);
	ASSERT_TRUE(manager);
	EXPECT_EQ(guidsByPath(*manager), firstGuids);
	QStringList reads = reader->reads();
	reads.sort();
	// The sidecars, and the contents that are checked or converted: nothing tells they did not change.
	const QStringList expected{project.path("materials/grass.mat"), project.path("materials/grass.mat.meta"),
		project.path("meadow.world"), project.path("meadow.world.meta"), project.path("textures/grass.png"),
		project.path("textures/grass.png.meta")};
	EXPECT_EQ(reads, expected);
}

TEST(AssetManagerScan, AFailedScanStillEndsWithInitializedAndOneErrorLine)
{
	TestProject project;
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	as::AssetManager manager;
	QSignalSpy end(&manager, &as::AssetManager::end);
	const QString missing = project.path("no/such/folder");
	ASSERT_TRUE(initAndWait(manager, missing));
	EXPECT_TRUE(manager.isInitialized());
	EXPECT_EQ(manager.getNumAssets(), 0);
	EXPECT_EQ(errors.countStartingWith("[Asset Manager] Cannot read the data folder " + missing + "/: "), 1);
	EXPECT_EQ(end.count(), 0);
	EXPECT_FALSE(manager.init(project.root(), nullptr, nullptr, nullptr, nullptr)) << "a manager starts once";
}

TEST(AssetManagerScan, PublishingWaitsForTheEnginePredicateInsideBeginAndEnd)
{
	TestProject project;
	writeSmallProject(project);
	bool engineIdle = false;
	as::ImportSystem importSystem(nullptr, nullptr, nullptr, [&engineIdle] { return engineIdle; });
	QSignalSpy begin(&importSystem, &as::ImportSystemInterface::begin);
	QSignalSpy endUpdate(&importSystem, &as::ImportSystemInterface::end);
	as::AssetManager manager;
	QSignalSpy initialized(&manager, &as::AssetManager::initialized);
	QSignalSpy ended(&manager, &as::AssetManager::pipelineEnded);
	ASSERT_TRUE(manager.init(project.root(), &importSystem, nullptr, nullptr, nullptr));

	// The scan finishes on the worker; publishing waits for the engine.
	QTRY_VERIFY_WITH_TIMEOUT(begin.count() == 1, 20000);
	QTRY_VERIFY(!ended.isEmpty());
	EXPECT_EQ(initialized.count(), 0);
	EXPECT_EQ(manager.getNumAssets(), 0);
	EXPECT_EQ(endUpdate.count(), 0);

	engineIdle = true;
	ASSERT_TRUE(initialized.wait(20000));
	EXPECT_EQ(manager.getNumAssets(), 3);
	EXPECT_EQ(begin.count(), 1);
	EXPECT_EQ(endUpdate.count(), 1);
	EXPECT_EQ(importSystem.updateDepth(), 0);
}

TEST(AssetManagerScan, AnImportSystemThatGoesFirstLeavesNoDanglingUse)
{
	TestProject project;
	project.write("meadow.world", "{\"format\": 1, \"nodes\": []}");
	auto importSystem = std::make_unique<as::ImportSystem>(nullptr, nullptr, nullptr, std::function<bool()>());
	as::AssetManager manager;
	QSignalSpy initialized(&manager, &as::AssetManager::initialized);
	ASSERT_TRUE(manager.init(project.root(), importSystem.get(), nullptr, nullptr, nullptr));
	ASSERT_TRUE(initialized.wait(20000));
	importSystem.reset();

	const Orvanta::OGUID world = manager.asset("meadow.world").guid();
	QSignalSpy end(&manager, &as::AssetManager::end);
	ASSERT_TRUE(manager.reimport(world, as::Collection()));
	ASSERT_TRUE(end.wait(20000));
	EXPECT_EQ(manager.reimportSync(world, as::Collection()), world);
}

TEST(AssetManagerScan, EnumFilesCoversAssetAndPlainFilesButNoSidecarsOrRuntimes)
{
	TestProject project;
	writeSmallProject(project);
	auto manager = project.open();
	ASSERT_TRUE(manager);
	qint64 expected = 0;
	for (const char *file : {"textures/grass.png", "materials/grass.mat", "meadow.world", "notes/todo"})
		expected += QFileInfo(project.path(file)).size();
	qint64 total = 0;
	int files = 0;
	manager->enumFiles([&](const as::FileInfo &info) {
		total += info.size;
		++files;
		EXPECT_FALSE(info.path.endsWith(".meta")) << info.path.toStdString();
		EXPECT_FALSE(info.path.contains("/.runtimes/")) << info.path.toStdString();
	});
	EXPECT_EQ(files, 4);
	EXPECT_EQ(total, expected);

	const as::FileInfo plain = manager->dirInfo(project.path("notes/todo"));
	EXPECT_EQ(plain.type, as::FileInfo::TYPE_FILE);
	EXPECT_TRUE(plain.guid.isEmpty());
	const as::FileInfo asset = manager->fileInfo(manager->asset(project.path("meadow.world")).guid());
	EXPECT_EQ(asset.kind, as::FileInfo::KIND_PROJECT);
	EXPECT_EQ(asset.assetType, as::ASSET_TYPE_WORLD);
	EXPECT_EQ(asset.size, QFileInfo(project.path("meadow.world")).size());
}

TEST(AssetManagerScan, FoldersAndLookupsAnswerFromMemory)
{
	TestProject project;
	writeSmallProject(project);
	project.write("core/orvanta.osc", "engine_version_info\n");
	project.write("configs/default.boot", "world=\n");
	auto manager = project.open();
	ASSERT_TRUE(manager);

	const QString top = project.root().left(project.root().size() - 1);
	QStringList folders;
	for (const as::FileInfo &info : manager->dirs())
		folders.append(info.path);
	EXPECT_EQ(folders, QStringList({top, project.path("configs"), project.path("core"), project.path("materials"),
						   project.path("notes"), project.path("textures")}));
	EXPECT_EQ(manager->dirInfo(top).type, as::FileInfo::TYPE_ROOT);
	EXPECT_EQ(manager->dirInfo(project.path("core")).flag2, 1);
	EXPECT_EQ(manager->dirInfo(project.path("core")).kind, as::FileInfo::KIND_CORE);
	EXPECT_EQ(manager->dirInfo(project.path("textures")).flag2, 0);
	EXPECT_TRUE(manager->dirInfo(project.path("nowhere")).isNull());
	EXPECT_TRUE(manager->hasDir("textures"));
	EXPECT_FALSE(manager->hasDir(project.path(".runtimes")));
	EXPECT_EQ(manager->getDirPathsRecursive(top).size(), 5);

	const Orvanta::OGUID script = manager->asset("core/orvanta.osc").guid();
	EXPECT_TRUE(manager->isCore(script));
	EXPECT_EQ(manager->assetType(script), as::ASSET_TYPE_SCRIPT);
	EXPECT_EQ(manager->assetType(manager->asset("configs/default.boot").guid()), as::ASSET_TYPE_TEXT);
	EXPECT_EQ(manager->fileInfo(manager->asset("configs/default.boot").guid()).flag2, 1);
	int inSystemFolders = 0;
	manager->enumFiles([&inSystemFolders](const as::FileInfo &info) { inSystemFolders += info.flag2; });
	EXPECT_EQ(inSystemFolders, 2) << "configs/default.boot and core/orvanta.osc";
	const as::Asset texture = manager->asset("textures/grass.png");
	EXPECT_FALSE(manager->isCore(texture.guid()));
	EXPECT_TRUE(manager->isWritable(texture.guid()));
	EXPECT_EQ(manager->baseName(texture.guid()), "grass");
	EXPECT_EQ(manager->filePath(texture.guid()), project.path("textures/grass.png"));
	EXPECT_EQ(manager->filePath(texture.findPRuntime().guid()), "") << "only asset GUIDs have a file path";
	EXPECT_EQ(manager->assetGUIDByRuntimeGUID(texture.findPRuntime().guid()), texture.guid());
	EXPECT_EQ(manager->runtime(texture.findPRuntime().guid()), texture.findPRuntime());
	EXPECT_TRUE(manager->hasRuntime(texture.guid()));
	EXPECT_EQ(manager->assetGUIDsForDirectory("textures").size(), 1);
	EXPECT_EQ(manager->assetType(Orvanta::OGUID(1, 2, 3, 4, 5)), as::ASSET_TYPE_UNKNOWN);
	EXPECT_TRUE(manager->asset(Orvanta::OGUID()).isNull());
	EXPECT_EQ(manager->rootPath(), project.root());
}

TEST(AssetManagerScan, TheUnorderedAssetsAreTheSortedOnesInAnyOrder)
{
	TestProject project;
	writeSmallProject(project);
	const std::unique_ptr<as::AssetManager> manager = project.open();
	ASSERT_NE(manager, nullptr);
	QMap<QString, Orvanta::OGUID> unordered;
	for (const as::Asset &asset : manager->unorderedAssets())
		unordered.insert(asset.path(), asset.guid());
	EXPECT_EQ(unordered, guidsByPath(*manager));
	EXPECT_EQ(manager->unorderedAssets().size(), manager->getNumAssets());

	// By type: the same assets as the sorted list of that type, each once.
	for (const int type : {int(as::ASSET_TYPE_TEXTURE), int(as::ASSET_TYPE_MATERIAL), int(as::ASSET_TYPE_UNKNOWN)})
	{
		SCOPED_TRACE(type);
		QMap<QString, Orvanta::OGUID> sorted;
		for (const as::Asset &asset : manager->assets(type))
			sorted.insert(asset.path(), asset.guid());
		QMap<QString, Orvanta::OGUID> ofType;
		for (const as::Asset &asset : manager->unorderedAssets(type))
			ofType.insert(asset.path(), asset.guid());
		EXPECT_EQ(ofType, sorted);
		EXPECT_EQ(manager->unorderedAssets(type).size(), sorted.size());
	}
	EXPECT_EQ(manager->unorderedAssets(as::ASSET_TYPE_TEXTURE).size(), 1);
}

} // namespace

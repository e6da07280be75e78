#include "LogLines.h"
#include "TestProject.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetOperationCheckerCleanupDeletedLater.h>
#include <zedaraveri/as/AssetOperationCheckerLandscape.h>
#include <zedaraveri/as/AssetOperationCheckerProperty.h>
#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/FileSystemInterface.h>
#include <zedaraveri/as/ImportMissingMaterials.h>
#include <zedaraveri/as/ImportSystem.h>
#include <zedaraveri/as/MetaFile.h>
#include <zedaraveri/as/WorldImportParams.h>
#include <zedaraveri/tbb/CallableJob.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <future>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QByteArray PROPERTY = "{\"format\": 1, \"parameters\": {}}";
const QByteArray WORLD = "{\"format\": 1, \"nodes\": []}";

Orvanta::OGUID guidOf(const QList<QVariant> &signal)
{
	return signal.at(0).value<Orvanta::OGUID>();
}

TEST(AssetManagerOperations, ImportSyncCreatesSidecarAndRuntimesAndSignals)
{
	TestProject project;
	auto manager = project.open();
	ASSERT_TRUE(manager);
	project.writePng("new/deep/rock_n.png", 2, 2, Qt::blue);
	QSignalSpy added(manager.get(), &as::AssetManager::added);
	QSignalSpy dirAdded(manager.get(), &as::AssetManager::dirAdded);
	QSignalSpy end(manager.get(), &as::AssetManager::end);
	as::Collection params;
	params.set("preset", "normal");
	const Orvanta::OGUID guid = manager->importSync(project.path("new/deep/rock_n.png"), params);
	ASSERT_FALSE(guid.isEmpty());
	ASSERT_EQ(added.count(), 1);
	EXPECT_EQ(guidOf(added.first()), guid);
	ASSERT_EQ(dirAdded.count(), 2);
	EXPECT_EQ(dirAdded.at(0).at(0).value<as::FileInfo>().path, project.path("new")) << "outermost first";
	EXPECT_EQ(dirAdded.at(1).at(0).value<as::FileInfo>().path, project.path("new/deep"));
	EXPECT_EQ(end.count(), 1);
	const as::Asset asset = manager->asset(guid);
	EXPECT_EQ(asset.importParameters().getString("preset", ""), "normal");
	EXPECT_TRUE(QFile::exists(asset.findPRuntime().path()));
	as::MetaData meta;
	ASSERT_TRUE(as::MetaFile::read(project.read("new/deep/rock_n.png.meta"), &meta, nullptr));
	EXPECT_EQ(meta.guid, guid);

	// Importing it again is a reimport under the same GUID.
	QSignalSpy changed(manager.get(), &as::AssetManager::changed);
	EXPECT_EQ(manager->importSync("new/deep/rock_n.png", as::Collection()), guid);
	EXPECT_EQ(changed.count(), 1);
}

TEST(AssetManagerOperations, ImportSyncRefusesWhatIsNoAsset)
{
	TestProject project;
	project.write("notes/todo", "plain");
	project.write("props/x.prop", PROPERTY);
	auto manager = project.open();
	ASSERT_TRUE(manager);
	const std::pair<const char *, QString> cases[] = {
		{"plain file", project.path("notes/todo")},
		{"missing file", project.path("props/none.prop")},
		{"outside the data folder", project.path("../outside.prop")},
		{"a sidecar", project.path("props/x.prop.meta")},
		{"runtimes folder", project.path(".runtimes/ab/x.prop")},
	};
	for (const auto &c : cases)
	{
		LogLines warnings(Orvanta::Log::LEVEL_WARNING);
		EXPECT_TRUE(manager->importSync(c.second, as::Collection()).isEmpty()) << c.first;
		EXPECT_EQ(warnings.countStartingWith("[Asset Manager] Cannot import "), 1) << c.first;
	}
	EXPECT_EQ(manager->getNumAssets(), 1);
}

TEST(AssetManagerOperations, RemoveSyncSignalsWhileTheAssetIsStillKnownAndDeletesItsFiles)
{
	TestProject project;
	project.writePng("textures/a.png", 2, 2, Qt::red);
	auto manager = project.open();
	ASSERT_TRUE(manager);
	const as::Asset asset = manager->asset("textures/a.png");
	const QString runtime = asset.findPRuntime().path();
	int typeDuringRemoval = -1;
	QObject::connect(manager.get(), &as::AssetManager::aboutToBeRemoved,
		[&](const Orvanta::OGUID &guid) { typeDuringRemoval = manager->assetType(guid); });
	QSignalSpy removed(manager.get(), &as::AssetManager::removed);
	QSignalSpy end(manager.get(), &as::AssetManager::end);
	ASSERT_TRUE(manager->removeSync(asset.guid()));
	EXPECT_EQ(typeDuringRemoval, as::ASSET_TYPE_TEXTURE);
	ASSERT_EQ(removed.count(), 1);
	EXPECT_EQ(removed.first().at(0).value<as::Asset>().guid(), asset.guid());
	EXPECT_EQ(removed.first().at(1).toString(), asset.path());
	EXPECT_EQ(end.count(), 1);
	EXPECT_FALSE(manager->hasAsset(asset.guid()));
	EXPECT_FALSE(manager->hasRuntime(asset.findPRuntime().guid()));
	for (const QString &file : {asset.path(), as::addAExt(asset.path()), runtime, as::addAExt(runtime)})
		EXPECT_FALSE(QFile::exists(file)) << file.toStdString();
	EXPECT_FALSE(manager->removeSync(asset.guid())) << "a second time: unknown";
}

TEST(AssetManagerOperations, CheckersMayForbidAndAreAskedBeforeFilesChange)
{
	TestProject project;
	project.write("csharp_components.prop", PROPERTY);
	project.write("terrain/field.lmap", "layers");
	auto manager = project.open();
	ASSERT_TRUE(manager);
	as::AssetOperationCheckerCleanupDeletedLater cleanup;
	as::AssetOperationCheckerLandscape landscape;
	as::AssetOperationCheckerProperty property;
	manager->addOperationChecker(&cleanup);
	manager->addOperationChecker(&landscape);
	manager->addOperationChecker(&property);

	const Orvanta::OGUID components = manager->asset("csharp_components.prop").guid();
	const Orvanta::OGUID layers = manager->asset("terrain/field.lmap").guid();
	const Orvanta::Vector<as::MessageInfo> messages = manager->checkRemove({components, layers}, {});
	ASSERT_EQ(messages.size(), 2);
	EXPECT_EQ(messages[0].level, as::MessageInfo::LEVEL_WARNING);
	EXPECT_TRUE(messages[0].text.contains("field"));
	EXPECT_EQ(messages[1].level, as::MessageInfo::LEVEL_FORBIDDEN);
	EXPECT_EQ(manager->checkRemove({}, {project.path("terrain")}).size(), 0);
	EXPECT_EQ(manager->checkRemove({}, {project.root()}).size(), 1) << "the data folder holds the protected file";

	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	QSignalSpy aboutToBeRemoved(manager.get(), &as::AssetManager::aboutToBeRemoved);
	EXPECT_FALSE(manager->removeSync(components));
	EXPECT_FALSE(manager->moveSync(components, "other.prop"));
	EXPECT_EQ(warnings.countStartingWith("[Asset Manager] Removing " + project.path("csharp_components.prop") + " is refused: "), 1);
	EXPECT_TRUE(project.exists("csharp_components.prop"));
	EXPECT_EQ(aboutToBeRemoved.count(), 0);

	// Objects waiting for deletion are gone before an allowed removal touches files.
	QPointer<QObject> pending = new QObject;
	pending->deleteLater();
	ASSERT_TRUE(manager->removeSync(layers));
	EXPECT_TRUE(pending.isNull());
	manager->removeOperationChecker(&property);
	EXPECT_TRUE(manager->checkRemove({components}, {}).empty());
}

struct RefusedMove
{
	const char *name;
	QString target;
};

TEST(AssetManagerOperations, MoveSyncTakesTheSidecarAlongAndNeverOverwrites)
{
	TestProject project;
	project.write("props/a.prop", PROPERTY);
	project.write("props/taken.prop", "user data");
	project.write("props/sidecar_only.prop.meta", "user sidecar");
	auto manager = project.open();
	ASSERT_TRUE(manager);
	const Orvanta::OGUID guid = manager->asset("props/a.prop").guid();

	const RefusedMove refused[] = {
		{"name taken", project.path("props/taken.prop")},
		{"sidecar name taken", project.path("props/sidecar_only.prop")},
		{"another kind of file", project.path("props/a.mat")},
		{"outside the data folder", project.path("../a.prop")},
		{"into the runtimes", project.path(".runtimes/a.prop")},
	};
	for (const RefusedMove &c : refused)
	{
		EXPECT_FALSE(manager->moveSync(guid, c.target)) << c.name;
		EXPECT_EQ(manager->filePath(guid), project.path("props/a.prop")) << c.name;
	}
	EXPECT_EQ(project.read("props/taken.prop"), "user data");
	EXPECT_EQ(project.read("props/sidecar_only.prop.meta"), "user sidecar");

	QSignalSpy moved(manager.get(), &as::AssetManager::moved);
	ASSERT_TRUE(manager->moveSync(guid, "other/b.prop"));
	ASSERT_EQ(moved.count(), 1);
	EXPECT_EQ(guidOf(moved.first()), guid);
	EXPECT_EQ(moved.first().at(1).toString(), project.path("other/b.prop"));
	EXPECT_EQ(manager->filePath(guid), project.path("other/b.prop"));
	EXPECT_TRUE(project.exists("other/b.prop.meta"));
	EXPECT_FALSE(project.exists("props/a.prop.meta"));
	EXPECT_TRUE(manager->asset("props/a.prop").isNull());
	EXPECT_TRUE(manager->hasDir("other"));
}

TEST(AssetManagerOperations, MoveDirSyncMovesTheFolderAndEveryAssetInIt)
{
	TestProject project;
	project.write("props/a.prop", PROPERTY);
	project.write("props/sub/b.prop", PROPERTY);
	auto manager = project.open();
	ASSERT_TRUE(manager);
	const Orvanta::OGUID a = manager->asset("props/a.prop").guid();
	const Orvanta::OGUID b = manager->asset("props/sub/b.prop").guid();
	QSignalSpy dirMoved(manager.get(), &as::AssetManager::dirMoved);
	QSignalSpy moved(manager.get(), &as::AssetManager::moved);
	EXPECT_FALSE(manager->moveDirSync("props", "props/sub/inside")) << "not into itself";
	ASSERT_TRUE(manager->moveDirSync("props", "renamed"));
	ASSERT_EQ(dirMoved.count(), 1);
	EXPECT_EQ(dirMoved.first().at(0).toString(), project.path("props"));
	EXPECT_EQ(dirMoved.first().at(1).toString(), project.path("renamed"));
	EXPECT_EQ(moved.count(), 2);
	EXPECT_EQ(manager->filePath(a), project.path("renamed/a.prop"));
	EXPECT_EQ(manager->filePath(b), project.path("renamed/sub/b.prop"));
	EXPECT_TRUE(manager->hasDir("renamed/sub"));
	EXPECT_FALSE(manager->hasDir("props/sub"));
	EXPECT_EQ(manager->assetGUIDsForDirectory("renamed/sub").size(), 1);
}

TEST(AssetManagerOperations, ReimportReplacesParametersSyncAndInTheBackground)
{
	TestProject project;
	project.write("meadow.world", WORLD);
	auto manager = project.open();
	ASSERT_TRUE(manager);
	const Orvanta::OGUID guid = manager->asset("meadow.world").guid();

	// The viewport settings keep their text in the world's import parameters.
	as::Collection copy = manager->asset(guid).importParameters();
	as::WorldImportParams world;
	world.fromParams(copy);
	world.setViewportSettings("camera=front");
	world.toParams(copy);
	QSignalSpy changed(manager.get(), &as::AssetManager::changed);
	EXPECT_EQ(manager->reimportSync(guid, copy), guid);
	EXPECT_EQ(changed.count(), 1);
	as::WorldImportParams read;
	read.fromParams(manager->asset(guid).importParameters());
	EXPECT_EQ(read.getViewportSettings(), "camera=front");
	as::MetaData meta;
	ASSERT_TRUE(as::MetaFile::read(project.read("meadow.world.meta"), &meta, nullptr));
	EXPECT_EQ(meta.importParameters.getString("viewport_settings", ""), "camera=front");
	EXPECT_EQ(manager->reimportSync(guid, as::Collection()), guid) << "an empty collection keeps the parameters";
	EXPECT_EQ(manager->asset(guid).importParameters(), copy);

	as::Collection other;
	other.set("viewport_settings", "camera=top");
	QSignalSpy end(manager.get(), &as::AssetManager::end);
	ASSERT_TRUE(manager->reimport(guid, other));
	ASSERT_TRUE(end.wait(20000));
	EXPECT_EQ(manager->asset(guid).importParameters().getString("viewport_settings", ""), "camera=top");
	EXPECT_FALSE(manager->reimport(Orvanta::OGUID(1, 2, 3, 4, 5), other));
	EXPECT_TRUE(manager->reimportSync(Orvanta::OGUID(1, 2, 3, 4, 5), other).isEmpty());
}

TEST(AssetManagerOperations, EveryStartedReimportClosesItsBatchAlsoWhenNothingCameOfIt)
{
	TestProject project;
	project.write("materials/stone.mat", "{\"format\": 1, \"states\": {}}");
	as::ImportSystem imports(nullptr, nullptr, nullptr, {});
	as::AssetManager manager;
	QSignalSpy initialized(&manager, &as::AssetManager::initialized);
	ASSERT_TRUE(manager.init(project.root(), &imports, nullptr, nullptr, nullptr));
	ASSERT_TRUE(initialized.wait(20000));
	const Orvanta::OGUID guid = manager.asset("materials/stone.mat").guid();
	ASSERT_FALSE(guid.isEmpty());
	QStringList events;
	QObject::connect(&manager, &as::AssetManager::pipelineEnded, [&events] { events.append("pipeline ended"); });
	QObject::connect(&manager, &as::AssetManager::end, [&events] { events.append("end"); });

	const struct
	{
		const char *name;
		// Runs between the reimport's start and its result.
		std::function<void()> meanwhile;
	} rows[] = {
		{"made again", [] {}},
		{"moved meanwhile: the result is dropped", [&] { ASSERT_TRUE(manager.moveSync(guid, "materials/moved.mat")); }},
		{"cancelled before its turn", [&] { imports.workQueue()->cancelAll(); }},
	};
	for (const auto &row : rows)
	{
		// The reimport waits behind this job until the row has done its part.
		std::promise<void> gate;
		std::shared_future<void> open = gate.get_future().share();
		imports.workQueue()->enqueue(std::make_shared<tbb::CallableJob>([open] { open.wait(); }));
		ASSERT_TRUE(manager.reimport(guid, as::Collection())) << row.name;
		row.meanwhile();
		events.clear();
		gate.set_value();
		QSignalSpy ended(&manager, &as::AssetManager::pipelineEnded);
		ASSERT_TRUE(ended.wait(20000)) << row.name;
		QCoreApplication::processEvents();
		EXPECT_EQ(events.mid(0, 2), QStringList({"pipeline ended", "end"})) << row.name;
	}
}

TEST(AssetManagerOperations, CopySyncMakesANewAssetUnderAFreeName)
{
	TestProject project;
	project.write("materials/base.mat", "{\"format\": 1, \"states\": {}}");
	project.write("materials/copy.mat", "user's own");
	auto manager = project.open();
	ASSERT_TRUE(manager);
	const as::Asset base = manager->asset("materials/base.mat");

	QSignalSpy added(manager.get(), &as::AssetManager::added);
	const Orvanta::OGUID copy = manager->copySync(base.guid(), project.path("materials/copy"), as::AssetManager::COPY_FILE);
	ASSERT_FALSE(copy.isEmpty());
	EXPECT_EQ(manager->filePath(copy), project.path("materials/copy_1.mat")) << "the extension added, the taken name kept";
	EXPECT_EQ(project.read("materials/copy.mat"), "user's own");
	EXPECT_EQ(project.read("materials/copy_1.mat"), project.read("materials/base.mat"));
	EXPECT_EQ(added.count(), 1);

	const Orvanta::OGUID child = manager->copySync(base.guid(), "materials/impostor.mat", as::AssetManager::COPY_AS_CHILD);
	ASSERT_FALSE(child.isEmpty());
	const QJsonObject json = QJsonDocument::fromJson(project.read("materials/impostor.mat")).object();
	EXPECT_EQ(json.value("parent").toString(), as::guidToReference(base.findWRuntime().guid()));
	EXPECT_EQ(manager->assetType(child), as::ASSET_TYPE_MATERIAL);
}

TEST(AssetManagerOperations, AddNewKeepsTheGuidsPackagesBringAndImportsTheRest)
{
	TestProject project;
	project.write("props/existing.prop", PROPERTY);
	auto manager = project.open();
	ASSERT_TRUE(manager);
	const Orvanta::OGUID existing = manager->asset("props/existing.prop").guid();

	as::MetaData brought;
	brought.guid = Orvanta::OGUID(0xa, 0xb, 0xc, 0xd, 0xe);
	brought.type = as::ASSET_TYPE_PROPERTY;
	project.write("pkg/brought.prop", PROPERTY);
	project.write("pkg/brought.prop.meta", as::MetaFile::write(brought));
	as::MetaData clash;
	clash.guid = existing;
	clash.type = as::ASSET_TYPE_PROPERTY;
	project.write("pkg/clash.prop", PROPERTY);
	project.write("pkg/clash.prop.meta", as::MetaFile::write(clash));
	project.write("pkg/bare.prop", PROPERTY);
	project.write("pkg/readme", "plain");

	QSignalSpy added(manager.get(), &as::AssetManager::added);
	manager->addNew({project.path("pkg/brought.prop"), project.path("pkg/clash.prop"), project.path("pkg/bare.prop"),
		project.path("pkg/readme")});
	EXPECT_EQ(added.count(), 3);
	EXPECT_EQ(manager->asset("pkg/brought.prop").guid(), brought.guid);
	const Orvanta::OGUID clashed = manager->asset("pkg/clash.prop").guid();
	EXPECT_NE(clashed, existing);
	EXPECT_EQ(manager->filePath(existing), project.path("props/existing.prop"));
	EXPECT_FALSE(manager->asset("pkg/bare.prop").isNull());
	EXPECT_FALSE(manager->dirInfo("pkg/readme").isNull());
	EXPECT_TRUE(manager->asset("pkg/readme").isNull());
}

namespace
{

// Records each announcement of plain files the bridge receives.
class PlainFileRecorder : public as::FileSystemInterface
{
public:
	void addAsset(const as::Asset &) override {}
	void removeAsset(const as::Asset &) override {}
	void addPlainFiles(const QString &, const QStringList &relativePaths) override { added.append(relativePaths); }
	void clear() override {}

	QVector<QStringList> added;
};

} // namespace

TEST(AssetManagerOperations, AddNewAnnouncesItsPlainFilesOnce)
{
	TestProject project;
	PlainFileRecorder recorder;
	auto manager = project.open(nullptr, &recorder);
	ASSERT_TRUE(manager);
	ASSERT_TRUE(recorder.added.isEmpty());
	project.write("notes/a.zzz", "a");
	project.write("notes/b.zzz", "b");
	project.write("props/c.prop", PROPERTY);
	project.write("d.zzz", "d");

	manager->addNew({project.path("notes/a.zzz"), project.path("notes/b.zzz"), project.path("props/c.prop"),
		project.path("d.zzz")});
	ASSERT_EQ(recorder.added.size(), 1);
	EXPECT_EQ(recorder.added.front(), QStringList({"notes/a.zzz", "notes/b.zzz", "d.zzz"}));
	EXPECT_FALSE(manager->asset("props/c.prop").isNull());
}

TEST(AssetManagerOperations, FoldersAreCreatedAndRemovedThroughTheManager)
{
	TestProject project;
	project.write("props/a.prop", PROPERTY);
	project.write("props/sub/b.prop", PROPERTY);
	auto manager = project.open();
	ASSERT_TRUE(manager);
	QSignalSpy dirAdded(manager.get(), &as::AssetManager::dirAdded);
	ASSERT_TRUE(manager->createDirsRecursively("out/grabs"));
	EXPECT_EQ(dirAdded.count(), 2);
	EXPECT_TRUE(manager->hasDir(project.path("out/grabs")));
	EXPECT_FALSE(manager->createDirsRecursively(project.path("../elsewhere")));
	EXPECT_TRUE(manager->createDirsRecursively("out")) << "an existing folder is fine";

	const Orvanta::OGUID b = manager->asset("props/sub/b.prop").guid();
	const as::AssetStorageState before = manager->getAssetStorageState();
	QSignalSpy aboutToBeRemoved(manager.get(), &as::AssetManager::aboutToBeRemoved);
	QSignalSpy dirRemoved(manager.get(), &as::AssetManager::dirRemoved);
	ASSERT_TRUE(manager->removeDir("props"));
	EXPECT_EQ(aboutToBeRemoved.count(), 2);
	ASSERT_EQ(dirRemoved.count(), 2);
	EXPECT_EQ(dirRemoved.at(0).at(0).value<as::FileInfo>().path, project.path("props/sub")) << "innermost first";
	EXPECT_EQ(manager->getNumAssets(), 0);
	EXPECT_FALSE(project.exists("props"));
	EXPECT_TRUE(before.hasAsset(b)) << "a storage state taken before keeps what it saw";
	EXPECT_FALSE(manager->getAssetStorageState().hasAsset(b));
	EXPECT_FALSE(manager->removeDir(project.root())) << "never the data folder itself";
}

TEST(AssetManagerOperations, RuntimesFollowAMovedAsset)
{
	struct Case
	{
		const char *what;
		std::function<bool(as::AssetManager &)> move;
		const char *newPath;
	};
	const Case cases[] = {
		{"renamed", [](as::AssetManager &m) { return m.moveSync(m.asset("textures/stone.png").guid(), "textures/rock.png"); },
			"textures/rock.png"},
		{"folder moved", [](as::AssetManager &m) { return m.moveDirSync("textures", "images"); }, "images/stone.png"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.what);
		TestProject project;
		project.writePng("textures/stone.png", 4, 4, Qt::gray);
		auto manager = project.open();
		ASSERT_TRUE(manager);
		const as::Asset before = manager->asset("textures/stone.png");
		ASSERT_TRUE(before.hasPRuntime());
		const as::Runtime runtime = before.findPRuntime();

		ASSERT_TRUE(c.move(*manager));
		const as::Asset after = manager->asset(before.guid());
		EXPECT_EQ(after.path(), project.path(c.newPath));
		const QString name = QFileInfo(c.newPath).fileName() + " (texture)";
		EXPECT_EQ(after.findPRuntime().guid(), runtime.guid()) << "the same runtime, under the same GUID";
		EXPECT_EQ(after.findPRuntime().name(), name);
		as::MetaData meta;
		ASSERT_TRUE(as::MetaFile::read(project.read(QString(c.newPath) + ".meta"), &meta, nullptr));
		EXPECT_EQ(meta.guid, before.guid());
		ASSERT_EQ(meta.runtimes.size(), 1);
		EXPECT_EQ(meta.runtimes[0].name, name);
		QFile runtimeSidecar(as::addAExt(runtime.path()));
		ASSERT_TRUE(runtimeSidecar.open(QIODevice::ReadOnly));
		as::RuntimeMetaData runtimeMeta;
		ASSERT_TRUE(as::MetaFile::read(runtimeSidecar.readAll(), &runtimeMeta, nullptr));
		EXPECT_EQ(runtimeMeta.source, c.newPath);
		EXPECT_EQ(runtimeMeta.assetGuid, before.guid());
	}
}

TEST(AssetManagerOperations, ReimportingWithTheSameParametersWritesNoFile)
{
	TestProject project;
	project.write("meadow.world", WORLD);
	project.writePng("textures/grass.png", 4, 4, Qt::green);
	auto manager = project.open();
	ASSERT_TRUE(manager);
	const auto identity = [](const QString &path) {
		struct stat st = {};
		EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
		return std::make_pair(st.st_ino, st.st_mtim.tv_nsec + st.st_mtim.tv_sec * 1000000000LL);
	};
	for (const char *file : {"meadow.world", "textures/grass.png"})
	{
		SCOPED_TRACE(file);
		const as::Asset asset = manager->asset(file);
		ASSERT_FALSE(asset.isNull());
		QStringList written = {as::addAExt(asset.path())};
		for (const as::Runtime &runtime : asset.runtimes())
			if (runtime.isGenerated())
				written << runtime.path() << as::addAExt(runtime.path());
		QVector<std::pair<ino_t, long long>> before;
		for (const QString &path : written)
			before << identity(path);
		// As the viewport does when a world opens and its camera is where it was saved.
		ASSERT_EQ(manager->reimportSync(asset.guid(), asset.importParameters()), asset.guid());
		for (int i = 0; i < written.size(); ++i)
			EXPECT_EQ(identity(written[i]), before[i]) << written[i].toStdString();
	}
}

TEST(AssetManagerOperations, RemovingAFolderNeverFollowsALink)
{
	struct Case
	{
		const char *link;   // a link to a folder outside the data folder, planted here
		const char *remove; // the folder removed through the manager
		const char *gone;   // what must be gone from the data folder afterwards
	};
	const Case cases[] = {
		{"linked", "linked", "linked"},
		{"real/inner", "real", "real"},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.link);
		TestProject project;
		const QString outside = QDir::cleanPath(project.root() + "../outside");
		ASSERT_TRUE(QDir().mkpath(outside + "/deep"));
		for (const char *name : {"/keep.prop", "/deep/keep.prop"})
		{
			QFile file(outside + name);
			ASSERT_TRUE(file.open(QIODevice::WriteOnly));
			file.write(PROPERTY);
		}
		QDir().mkpath(QFileInfo(project.path(c.link)).absolutePath());
		ASSERT_EQ(::symlink(outside.toUtf8().constData(), project.path(c.link).toUtf8().constData()), 0);
		auto manager = project.open();
		ASSERT_TRUE(manager);
		const QString linkedAsset = QString(c.link) + "/deep/keep.prop";
		ASSERT_FALSE(manager->asset(linkedAsset).isNull()) << "the scan sees through the link";

		EXPECT_TRUE(manager->removeDir(c.remove));
		EXPECT_FALSE(QFileInfo(project.path(c.gone)).exists() || QFileInfo(project.path(c.gone)).isSymLink());
		EXPECT_EQ(project.read("../outside/keep.prop"), PROPERTY) << "the link's target is left alone";
		EXPECT_EQ(project.read("../outside/deep/keep.prop"), PROPERTY);
		EXPECT_TRUE(manager->asset(linkedAsset).isNull());
		EXPECT_FALSE(manager->hasDir(project.path(c.remove)));
	}
}

TEST(AssetManagerOperations, RuntimeCustomParametersTravelInTheSidecar)
{
	TestProject project;
	project.writePng("textures/a.png", 2, 2, Qt::red);
	auto manager = project.open();
	ASSERT_TRUE(manager);
	const as::Asset asset = manager->asset("textures/a.png");
	as::Collection params;
	params.set("streaming", true);
	QSignalSpy changed(manager.get(), &as::AssetManager::changed);
	ASSERT_TRUE(manager->setRuntimeCustomParametersSync(asset.findPRuntime().guid(), params));
	EXPECT_EQ(changed.count(), 1);
	EXPECT_EQ(manager->runtime(asset.findPRuntime().guid()).customParameters(), params);
	as::MetaData meta;
	ASSERT_TRUE(as::MetaFile::read(project.read("textures/a.png.meta"), &meta, nullptr));
	ASSERT_EQ(meta.runtimes.size(), 1);
	EXPECT_EQ(meta.runtimes[0].custom, params);
	EXPECT_FALSE(manager->setRuntimeCustomParametersSync(Orvanta::OGUID(1, 2, 3, 4, 5), params));
}

TEST(AssetManagerOperations, MissingGeneratedMaterialsAreImportedAgain)
{
	TestProject project;
	project.write("graphs/stone.mgraph", "{\"format\": 1, \"material\": {\"states\": {\"transparent\": 0}}}");
	auto manager = project.open();
	ASSERT_TRUE(manager);
	const as::Runtime material = manager->asset("graphs/stone.mgraph").findPRuntime();
	ASSERT_FALSE(material.isNull());
	EXPECT_EQ(material.type(), as::RUNTIME_TYPE_MATERIAL);
	EXPECT_EQ(as::importMissingMaterials(manager.get()), 0);
	ASSERT_TRUE(QFile::remove(material.path()));
	EXPECT_EQ(as::importMissingMaterials(manager.get()), 1);
	EXPECT_TRUE(QFile::exists(material.path()));
	EXPECT_EQ(manager->asset("graphs/stone.mgraph").findPRuntime().guid(), material.guid());
	QFile file(material.path());
	ASSERT_TRUE(file.open(QIODevice::ReadOnly));
	const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
	EXPECT_EQ(json.value("graph").toString(), as::guidToReference(manager->asset("graphs/stone.mgraph").guid()));
	EXPECT_EQ(json.value("states").toObject().value("transparent").toInt(-1), 0);
}

} // namespace

#include "cleaner/model/LostRuntimes.h"

#include "FolderListing.h"
#include "LogLines.h"
#include "TempFolder.h"

#include <zedaraveri/as/Asset.h>
#include <zedaraveri/as/AssetData.h>
#include <zedaraveri/deps/NodeDependenciesHierarchy.h>
#include <zedaraveri/engine/EngineFileSystem.h>

#include <Orvanta/FileSystem.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

namespace
{

QString text(const Orvanta::String &s)
{
	return QString::fromUtf8(s.get());
}

QStringList texts(const Orvanta::Vector<Orvanta::String> &list)
{
	QStringList result;
	for (const Orvanta::String &s : list)
		result << text(s);
	result.sort();
	return result;
}

// A GUID whose text starts with the two hexadecimal digits of `prefix`.
Orvanta::OGUID guidIn(uint32_t prefix, uint32_t n)
{
	return Orvanta::OGUID((prefix << 24) | n, 0x11111111, 0x22222222, 0x33333333, n);
}

QString name(const Orvanta::OGUID &guid)
{
	return text(guid.makeString());
}

// The engine's file system over a temporary data folder and the editor's runtime bridge, both
// process-wide: set for one test, put back after.
class RuntimesFixture : public ::testing::Test
{
protected:
	RuntimesFixture()
	{
		Orvanta::FileSystem::setDataPath(data_.path().toUtf8().constData());
		root_ = text(Orvanta::FileSystem::getDataPath());
		engine::EngineFileSystem::setInstance(&bridge_);
	}
	~RuntimesFixture() override
	{
		engine::EngineFileSystem::setInstance(nullptr);
		Orvanta::FileSystem::setDataPath("");
	}

	// Writes "<mount>/.runtimes/<sub>/<file>"; returns its path.
	static QString put(const QString &mount, const QString &sub, const QString &file, const QByteArray &content = "x")
	{
		const QString path = mount + ".runtimes/" + sub + "/" + file;
		QDir().mkpath(QFileInfo(path).absolutePath());
		QFile f(path);
		f.open(QIODevice::WriteOnly);
		f.write(content);
		return path;
	}
	// A runtime file with its ".meta" beside it; returns the runtime's path.
	static QString putRuntime(const QString &mount, const Orvanta::OGUID &guid, const QString &ext = ".texture")
	{
		const QString sub = name(guid).left(2);
		put(mount, sub, name(guid) + ext + ".meta", "meta");
		return put(mount, sub, name(guid) + ext);
	}
	// Makes the bridge know `runtime` as a generated runtime of an asset.
	void knowRuntime(const Orvanta::OGUID &runtime, const QString &path)
	{
		auto data = std::make_shared<as::AssetData>();
		data->guid = Orvanta::OGUID(0xaaaa, 1, 1, 1, runtime.word(4));
		data->path = root_ + "asset.png";
		data->runtimes = {as::Runtime(data->guid, data->guid, 0, as::Runtime::FLAG_SOURCE, data->path, "asset.png"),
			as::Runtime(runtime, data->guid, 0, as::Runtime::FLAG_PRIMARY, path, "asset.png (texture)")};
		bridge_.addAsset(as::Asset(data));
	}

	TempFolder data_;
	QString root_;
	engine::EngineFileSystem bridge_;
};

deps::FileDependencies recordOf(const Orvanta::OGUID &asset)
{
	deps::FileDependencies record;
	record.asset_guid = asset;
	record.guid = asset;
	return record;
}

TEST_F(RuntimesFixture, OnlyTwoCharacterFoldersOfDigitsAndLowerCaseLettersAreScanned)
{
	struct Case
	{
		const char *folder;
		bool scanned;
	};
	const Case cases[] = {{"0a", true}, {"zz", true}, {"A0", false}, {"0", false}, {"abc", false}};
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	QHash<QString, QString> pathOf;
	uint32_t n = 1;
	for (const Case &c : cases)
	{
		const Orvanta::OGUID guid = guidIn(0x0a, n++);
		put(root_, c.folder, name(guid) + ".meta");
		pathOf[c.folder] = put(root_, c.folder, name(guid));
	}

	const cleaner::LostRuntimesScan scan = cleaner::collect_lost_runtimes({});

	const QStringList lost = texts(scan.unreferenced_lost);
	for (const Case &c : cases)
	{
		EXPECT_EQ(lost.contains(pathOf[c.folder]), c.scanned) << c.folder;
		const QString line = QString("Unexpected directory name %1 in %2\n").arg(c.folder, root_);
		EXPECT_EQ(errors.lines().count(line), c.scanned ? 0 : 1) << c.folder;
	}
	EXPECT_TRUE(scan.referenced_lost.empty());
}

TEST_F(RuntimesFixture, ScanListsReferencedRemovesUnreferencedAndPrunes)
{
	const Orvanta::OGUID world(0x1000, 0, 0, 0, 1);
	const Orvanta::OGUID material(0x1000, 0, 0, 0, 2);
	const Orvanta::OGUID brokenNodes(0x1000, 0, 0, 0, 3);
	const Orvanta::OGUID unreferenced = guidIn(0x0a, 1);
	const Orvanta::OGUID referenced = guidIn(0x0b, 2);
	const Orvanta::OGUID orphanMeta = guidIn(0x0c, 3);
	const Orvanta::OGUID withoutMeta = guidIn(0x0d, 4);
	const Orvanta::OGUID known = guidIn(0x0e, 5);
	const Orvanta::OGUID worldOwnSet = guidIn(0x0f, 6);
	const Orvanta::OGUID viaBrokenNodes = guidIn(0x0b, 7);

	const QString unreferencedPath = putRuntime(root_, unreferenced);
	const QString referencedPath = putRuntime(root_, referenced);
	const QString orphanMetaPath = put(root_, "0c", name(orphanMeta) + ".mat.meta");
	const QString withoutMetaPath = put(root_, "0d", name(withoutMeta) + ".mesh");
	const QString knownPath = putRuntime(root_, known);
	const QString worldOwnSetPath = putRuntime(root_, worldOwnSet);
	const QString viaBrokenNodesPath = putRuntime(root_, viaBrokenNodes, "");
	const QString notAGuid = put(root_, "0b", "readme.txt");
	// Not a name the asset model writes: never taken for the runtime of its GUID.
	const QString twoExtensions = put(root_, "0b", name(guidIn(0x0b, 8)) + ".texture.bak");
	knowRuntime(known, knownPath);

	// A world whose node list names the runtime; its own sets are ignored while it has one.
	deps::FileDependencies worldRecord = recordOf(world);
	deps::NodeDependenciesHierarchy nodes;
	deps::NodeDependencies lamp;
	lamp.name = "Lamp";
	lamp.number = 7;
	lamp.unresolved.append(referenced);
	deps::NodeDependencies outside;
	outside.resolved.append(referenced);
	nodes.nodes = {lamp, outside};
	worldRecord.extra[deps::FileDependencies::EXTRA_NODES] = nodes.toVariant();
	worldRecord.direct_uses.append(worldOwnSet);
	deps::FileDependencies materialRecord = recordOf(material);
	materialRecord.references.append(referenced);
	deps::FileDependencies brokenRecord = recordOf(brokenNodes);
	brokenRecord.extra[deps::FileDependencies::EXTRA_NODES] = QVariant(QStringLiteral("not a node list"));
	brokenRecord.direct_uses.append(viaBrokenNodes);
	// A plain file (no asset) refers to nothing the cleaner counts.
	deps::FileDependencies plainRecord;
	plainRecord.references.append(unreferenced);

	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	LogLines messages(Orvanta::Log::LEVEL_MESSAGE);
	const cleaner::LostRuntimesScan scan =
		cleaner::collect_lost_runtimes({worldRecord, materialRecord, brokenRecord, plainRecord});

	EXPECT_EQ(texts(scan.referenced_lost), QStringList({referencedPath, viaBrokenNodesPath}));
	EXPECT_EQ(texts(scan.unreferenced_lost), QStringList({unreferencedPath, withoutMetaPath, worldOwnSetPath}));
	EXPECT_FALSE(QFile::exists(orphanMetaPath));
	EXPECT_TRUE(errors.lines().contains("Meta file without runtime " + orphanMetaPath + "\n"));
	EXPECT_TRUE(errors.lines().contains("Runtime file without meta " + withoutMetaPath + "\n"));
	EXPECT_EQ(errors.countStartingWith("Runtime file without meta "), 1);
	EXPECT_TRUE(errors.lines().contains("Cleaner: " + twoExtensions + " is not named by a runtime GUID, left in place.\n"));

	const Orvanta::Vector<cleaner::NamedReferrers> rows = cleaner::lost_runtime_rows(scan);
	ASSERT_EQ(rows.size(), 2);
	const int r = text(rows[0].name) == referencedPath ? 0 : 1;
	ASSERT_EQ(text(rows[r].name), referencedPath);
	const Orvanta::Vector<cleaner::AssetReferrer> &referrers = rows[r].referrers;
	ASSERT_EQ(referrers.size(), 3);
	EXPECT_EQ(referrers[0].guid, world);
	EXPECT_EQ(referrers[0].number, 7u);
	EXPECT_EQ(text(referrers[0].name), "Lamp");
	EXPECT_EQ(referrers[1].guid, world);
	EXPECT_EQ(referrers[1].number, 0u);
	EXPECT_EQ(text(referrers[1].name), "");
	EXPECT_EQ(referrers[2].guid, material);
	EXPECT_EQ(referrers[2].number, 0u);
	ASSERT_EQ(rows[1 - r].referrers.size(), 1);
	EXPECT_EQ(rows[1 - r].referrers[0].guid, brokenNodes);

	EXPECT_EQ(cleaner::remove_lost_runtimes(scan), 3);
	EXPECT_TRUE(messages.lines().contains("Cleaner: removed 3 lost runtimes.\n"));
	for (const QString &gone : {unreferencedPath, withoutMetaPath, worldOwnSetPath})
	{
		EXPECT_FALSE(QFile::exists(gone)) << qPrintable(gone);
		EXPECT_FALSE(QFile::exists(gone + ".meta")) << qPrintable(gone);
	}
	// A runtime without meta is no error on removal.
	EXPECT_EQ(errors.countStartingWith("Can't remove"), 0);
	for (const QString &kept : {referencedPath, referencedPath + ".meta", knownPath, knownPath + ".meta", notAGuid,
			 twoExtensions})
		EXPECT_TRUE(QFile::exists(kept)) << qPrintable(kept);

	cleaner::prune_runtime_dirs();
	QStringList left = QDir(root_ + ".runtimes").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
	EXPECT_EQ(left, QStringList({"0b", "0e"}));
}

TEST_F(RuntimesFixture, TheCountIsTheFilesRemovedNotTheFilesTried)
{
	const QString stays = putRuntime(root_, guidIn(0x01, 1));
	const QString vanishes = putRuntime(root_, guidIn(0x02, 2));
	const cleaner::LostRuntimesScan scan = cleaner::collect_lost_runtimes({});
	ASSERT_EQ(scan.unreferenced_lost.size(), 2);
	QFile::remove(vanishes);

	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	LogLines messages(Orvanta::Log::LEVEL_MESSAGE);
	EXPECT_EQ(cleaner::remove_lost_runtimes(scan), 1);
	EXPECT_TRUE(messages.lines().contains("Cleaner: removed 1 lost runtimes.\n"));
	EXPECT_TRUE(errors.lines().contains("Can't remove runtime " + vanishes + "\n"));
	EXPECT_FALSE(QFile::exists(stays));
	// Its meta stays with the runtime that could not be removed.
	EXPECT_TRUE(QFile::exists(vanishes + ".meta"));
}

TEST_F(RuntimesFixture, ReadOnlyMountsAreNeitherScannedNorPrunedWritableOnesAre)
{
	TempFolder readOnly;
	TempFolder writable;
	const QString readOnlyRoot = readOnly.path() + "/";
	const QString writableRoot = writable.path() + "/";
	putRuntime(readOnlyRoot, guidIn(0x0a, 1));
	put(readOnlyRoot, "0b", name(guidIn(0x0b, 2)) + ".meta");
	QDir().mkpath(readOnlyRoot + ".runtimes/0c");
	const QString writableLost = putRuntime(writableRoot, guidIn(0x0d, 3));
	ASSERT_TRUE(Orvanta::FileSystem::mountFolder(readOnlyRoot.toUtf8().constData(), "library/",
		Orvanta::FileSystemMount::ACCESS_READONLY));
	ASSERT_TRUE(Orvanta::FileSystem::mountFolder(writableRoot.toUtf8().constData(), "extra/",
		Orvanta::FileSystemMount::ACCESS_READWRITE));
	const QStringList before = listing(readOnlyRoot);

	const cleaner::LostRuntimesScan scan = cleaner::collect_lost_runtimes({});
	EXPECT_EQ(texts(scan.unreferenced_lost), QStringList({writableLost}));
	EXPECT_EQ(cleaner::remove_lost_runtimes(scan), 1);
	cleaner::prune_runtime_dirs();

	EXPECT_EQ(listing(readOnlyRoot), before);
	EXPECT_FALSE(QDir(writableRoot + ".runtimes/" + name(guidIn(0x0d, 3)).left(2)).exists());
}

TEST_F(RuntimesFixture, SymbolicLinksAreNeverFollowedNorRemoved)
{
	TempFolder outside;
	const QString outsideRoot = outside.path() + "/";
	// Lost runtimes outside every mount, reached only through links.
	putRuntime(outsideRoot, guidIn(0x0a, 1));
	const QString target = putRuntime(outsideRoot, guidIn(0x0b, 2));
	QDir().mkpath(outsideRoot + "empty");
	TempFolder linkedMount;
	const QString linkedRoot = linkedMount.path() + "/";
	ASSERT_TRUE(QFile::link(outsideRoot + ".runtimes", linkedRoot + ".runtimes"));
	ASSERT_TRUE(Orvanta::FileSystem::mountFolder(linkedRoot.toUtf8().constData(), "linked/",
		Orvanta::FileSystemMount::ACCESS_READWRITE));
	QDir().mkpath(root_ + ".runtimes");
	ASSERT_TRUE(QFile::link(outsideRoot + ".runtimes/0a", root_ + ".runtimes/0a"));
	ASSERT_TRUE(QFile::link(outsideRoot + "empty", root_ + ".runtimes/0e"));
	const QString fileLink = root_ + ".runtimes/0b/" + name(guidIn(0x0b, 2)) + ".texture";
	QDir().mkpath(root_ + ".runtimes/0b");
	ASSERT_TRUE(QFile::link(target, fileLink));
	const QStringList before = listing(outsideRoot);
	const QStringList linksBefore = listing(root_);

	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	const cleaner::LostRuntimesScan scan = cleaner::collect_lost_runtimes({});
	EXPECT_TRUE(scan.unreferenced_lost.empty());
	EXPECT_TRUE(scan.referenced_lost.empty());
	EXPECT_FALSE(cleaner::remove_runtime(Orvanta::String(fileLink.toUtf8().constData())));
	cleaner::prune_runtime_dirs();

	EXPECT_EQ(listing(outsideRoot), before);
	EXPECT_EQ(listing(root_), linksBefore);
	for (const QString &link : {linkedRoot + ".runtimes", root_ + ".runtimes/0a", fileLink})
		EXPECT_TRUE(errors.lines().contains(
			"Cleaner: symbolic link " + link + " in a runtimes folder left in place.\n"))
			<< qPrintable(link);
}

TEST_F(RuntimesFixture, RemoveRuntimeTakesOnlyLostRuntimesInsideWritableRuntimeFolders)
{
	TempFolder readOnly;
	const QString readOnlyRoot = readOnly.path() + "/";
	ASSERT_TRUE(Orvanta::FileSystem::mountFolder(readOnlyRoot.toUtf8().constData(), "library/",
		Orvanta::FileSystemMount::ACCESS_READONLY));
	TempFolder outside;
	const Orvanta::OGUID g = guidIn(0x0a, 1);
	const QString knownPath = putRuntime(root_, guidIn(0x0b, 2));
	knowRuntime(guidIn(0x0b, 2), knownPath);

	struct Case
	{
		const char *what;
		QString file;
		QString given;
	};
	const QString victim = data_.write("victim.texture", "x");
	const Case refused[] = {
		{"outside every mount", outside.write(name(g) + ".texture", "x"), {}},
		{"in the data folder, not in .runtimes", data_.write(name(g) + ".texture", "x"), {}},
		{"one folder too deep", put(root_, "0a/deeper", name(g)), {}},
		{"an unexpected folder name", put(root_, "A0", name(g)), {}},
		{"climbing out of .runtimes", victim, root_ + ".runtimes/0a/../../victim.texture"},
		{"a name that is no GUID", put(root_, "0a", "notes.txt"), {}},
		{"a GUID with two extensions", put(root_, "0a", name(g) + ".texture.bak"), {}},
		{"a GUID with more after it", put(root_, "0a", name(g) + "x.texture"), {}},
		{"a meta file", put(root_, "0a", name(g) + ".meta"), {}},
		{"a runtime the engine knows", knownPath, {}},
		{"in a read-only mount", putRuntime(readOnlyRoot, g), {}},
	};
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	for (const Case &c : refused)
	{
		const QString given = c.given.isEmpty() ? c.file : c.given;
		EXPECT_FALSE(cleaner::remove_runtime(Orvanta::String(given.toUtf8().constData()))) << c.what;
		EXPECT_TRUE(QFile::exists(c.file)) << c.what;
		EXPECT_TRUE(errors.lines().contains(
			"Cleaner: " + given + " is not a lost runtime of a writable mount, not removed.\n"))
			<< c.what;
	}

	const QString lost = putRuntime(root_, g);
	EXPECT_TRUE(cleaner::remove_runtime(Orvanta::String(lost.toUtf8().constData())));
	EXPECT_FALSE(QFile::exists(lost));
	EXPECT_FALSE(QFile::exists(lost + ".meta"));
}

TEST_F(RuntimesFixture, WithoutTheRuntimeBridgeNothingIsScannedOrRemoved)
{
	const QString lost = putRuntime(root_, guidIn(0x0a, 1));
	put(root_, "0b", name(guidIn(0x0b, 2)) + ".meta");
	const QStringList before = listing(root_);
	engine::EngineFileSystem::setInstance(nullptr);

	const cleaner::LostRuntimesScan scan = cleaner::collect_lost_runtimes({});
	EXPECT_TRUE(scan.unreferenced_lost.empty());
	EXPECT_FALSE(cleaner::remove_runtime(Orvanta::String(lost.toUtf8().constData())));
	EXPECT_EQ(listing(root_), before);
}

} // namespace

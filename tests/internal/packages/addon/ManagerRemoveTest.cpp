#include "AddonProject.h"
#include "LogLines.h"
#include "TempFolder.h"

#include <packages/addon/Manager.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetOperationChecker.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace
{

using pkg::addon::Meta;

const Meta *findAddon(const Orvanta::Vector<Meta> &addons, const char *store_id)
{
	for (const Meta &m : addons)
		if (m.store_id == Orvanta::String(store_id))
			return &m;
	return nullptr;
}

TEST(AddonManagerRemove, SharedAssetAndFileStayForTheOtherAddon)
{
	AddonProject p;
	p.project.writePng("shared/s.png", 2, 2, Qt::red);
	p.project.writePng("own/o.png", 2, 2, Qt::blue);
	p.write("docs/shared.txt");
	p.write("docs/own.txt");
	const QString shared = guidOf(p, "shared/s.png");
	const QString own = guidOf(p, "own/o.png");
	p.writeMeta("A", addonMeta("A", {assetEntry("data/shared/s.png", shared), assetEntry("data/own/o.png", own)},
						 {"docs/shared.txt", "docs/own.txt"}));
	// B names the shared file another way; it is the same file.
	p.writeMeta("B", addonMeta("B", {assetEntry("x", shared)}, {"/docs/./shared.txt"}));
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	addon::Manager manager = managerOf(p);

	EXPECT_EQ(manager.remove("A"), 1);

	const QString root = p.root();
	EXPECT_EQ(warnings.lines(),
		(QStringList{"addon::Manager: can't remove asset " + p.project.path("shared/s.png") +
				". The asset is used by another add-on.\n",
			"addon::Manager: can't remove file " + root + "docs/shared.txt. The file is used by another add-on.\n"}));
	EXPECT_TRUE(p.exists("data/shared/s.png"));
	EXPECT_TRUE(p.exists("docs/shared.txt"));
	EXPECT_FALSE(p.exists("data/own/o.png"));
	EXPECT_FALSE(p.exists("data/own")) << "emptied by the asset's removal";
	EXPECT_FALSE(p.exists("docs/own.txt"));
	EXPECT_FALSE(p.exists(".opackages_meta/A"));

	const Orvanta::Vector<Meta> left = manager.scan();
	ASSERT_EQ(left.size(), 1);
	ASSERT_EQ(left[0].entries.size(), 2);
	for (const Meta::Entry &e : left[0].entries)
		EXPECT_EQ(e.flags & pkg::addon::Present, pkg::addon::Present) << e.path.get();
}

TEST(AddonManagerRemove, AbsentEntriesAreSkippedAndEmptiedFoldersPrunedLongestFirst)
{
	AddonProject p;
	p.write("a/b/c/x.txt");
	p.write("a/b/y.txt");
	p.write("top.txt");
	p.write("data/in_data.txt");
	p.write(".opackages_meta/notes");
	p.write("keep/k.txt");
	p.writeMeta("A", addonMeta("A", {assetEntry("data/gone.png", "00000000000000000000000000000000000000ab")},
						 {"a/b/c/x.txt", "a/b/y.txt", "top.txt", "data/in_data.txt", ".opackages_meta/notes",
							 "missing/m.txt"}));
	p.write("missing/other.txt");
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	addon::Manager manager = managerOf(p);

	EXPECT_EQ(manager.remove("A"), 2);

	EXPECT_FALSE(p.exists("a/b/c"));
	EXPECT_FALSE(p.exists("a/b")) << "tried after a/b/c was gone";
	EXPECT_TRUE(QDir(p.path("a")).exists()) << "only the direct parents of deleted files are tried";
	EXPECT_FALSE(p.exists("top.txt"));
	EXPECT_FALSE(p.exists("data/in_data.txt"));
	// Emptied, yet these stay.
	EXPECT_TRUE(QDir(p.root()).exists());
	EXPECT_TRUE(QDir(p.path("data")).exists());
	EXPECT_TRUE(QDir(p.path(".opackages_meta")).exists());
	EXPECT_TRUE(QDir(p.path(".opackages_meta")).isEmpty());
	EXPECT_TRUE(p.exists("missing/other.txt"));
	EXPECT_TRUE(p.exists("keep/k.txt"));
	EXPECT_TRUE(errors.lines().isEmpty()) << errors.lines().join("").toStdString();
	// The meta's "notes" neighbour is read as a meta file by the scan; nothing else is reported.
	EXPECT_EQ(warnings.lines(),
		QStringList{"addon::Manager: can't load opackage meta file " + p.path(".opackages_meta/notes") + ".\n"});
}

// Forbids removing one asset, as a scene that uses it would.
class ForbidRemoval : public as::AssetOperationChecker
{
public:
	explicit ForbidRemoval(const Orvanta::OGUID &guid) : guid_(guid) {}
	Orvanta::Vector<as::MessageInfo> checkRemove(const as::AssetManager &, const Orvanta::Vector<Orvanta::OGUID> &guids,
		const Orvanta::Vector<QString> &) const override
	{
		Orvanta::Vector<as::MessageInfo> messages;
		if (guids.contains(guid_))
			messages.append(as::MessageInfo{as::MessageInfo::LEVEL_FORBIDDEN, QStringLiteral("in use")});
		return messages;
	}

private:
	Orvanta::OGUID guid_;
};

TEST(AddonManagerRemove, RefusedAssetRemovalIsReportedAndTheRestGoes)
{
	AddonProject p;
	p.project.writePng("kept/k.png", 2, 2, Qt::red);
	p.write("docs/a.txt");
	const as::Asset kept = p.assets().asset(QStringLiteral("kept/k.png"));
	p.writeMeta("A", addonMeta("A", {assetEntry("k", guidOf(p, "kept/k.png"))}, {"docs/a.txt"}));
	ForbidRemoval checker(kept.guid());
	p.assets().addOperationChecker(&checker);
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	addon::Manager manager = managerOf(p);

	EXPECT_EQ(manager.remove("A"), 1);
	EXPECT_EQ(warnings.countStartingWith("addon::Manager: can't remove asset " + kept.path() + ".\n"), 1);
	EXPECT_TRUE(p.exists("data/kept/k.png"));
	EXPECT_FALSE(p.exists("docs"));
	EXPECT_FALSE(p.exists(".opackages_meta/A"));
	p.assets().removeOperationChecker(&checker);
}

TEST(AddonManagerRemove, DataFolderStaysWhenItsLastFileGoes)
{
	// Without an asset manager nothing else sits in the data folder.
	AddonProject p;
	QDir(p.path("data")).removeRecursively();
	p.write("data/only.txt");
	p.writeMeta("A", addonMeta("A", {}, {"data/only.txt"}));
	addon::Manager manager(p.root().toUtf8().constData(), nullptr);
	EXPECT_EQ(manager.remove("A"), 2);
	EXPECT_FALSE(p.exists("data/only.txt"));
	EXPECT_TRUE(QDir(p.path("data")).exists());
}

TEST(AddonManagerRemove, UnknownAddonFailsAndChangesNothing)
{
	AddonProject p;
	p.write("x.txt");
	p.writeMeta("A", addonMeta("A", {}, {"x.txt"}));
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	addon::Manager manager = managerOf(p);
	EXPECT_EQ(manager.remove("a"), 0);
	EXPECT_FALSE(manager.remove_meta("B"));
	EXPECT_EQ(errors.lines(), (QStringList{"addon::Manager: can't find addon a.\n", "addon::Manager: can't find addon B.\n"}));
	EXPECT_TRUE(p.exists("x.txt"));
	EXPECT_TRUE(p.exists(".opackages_meta/A"));
}

TEST(AddonManagerRemove, MetaFileThatCannotBeDeletedFailsTheWholeRemoval)
{
	// The meta folder leads outside the project, so its files are not the manager's to delete.
	TempFolder outside;
	AddonProject p;
	p.write("x.txt");
	const QString elsewhere = outside.write("metas/A", QJsonDocument(addonMeta("A", {}, {"x.txt"})).toJson());
	ASSERT_TRUE(QFile::link(outside.path() + "/metas", p.path(".opackages_meta")));
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	addon::Manager manager = managerOf(p);

	EXPECT_EQ(manager.remove("A"), 0);
	EXPECT_FALSE(p.exists("x.txt")) << "what was deleted stays deleted";
	EXPECT_TRUE(QFile::exists(elsewhere));
	const QString metaPath = p.path(".opackages_meta/A");
	EXPECT_EQ(errors.lines(), QStringList{"addon::Manager: can't remove opackage meta file " + metaPath + ".\n"});
	EXPECT_FALSE(manager.remove_meta("A"));
	EXPECT_TRUE(QFile::exists(elsewhere));
}

TEST(AddonManagerRemove, RuntimeGuidEntryIsTheAssetItBelongsTo)
{
	AddonProject p;
	p.project.writePng("t/a.png", 2, 2, Qt::green);
	p.project.writePng("t/b.png", 2, 2, Qt::green);
	const as::Asset a = p.assets().asset(QStringLiteral("t/a.png"));
	const as::Asset b = p.assets().asset(QStringLiteral("t/b.png"));
	const QString runtimeOfA = QString::fromUtf8(a.findPRuntime().guid().makeString().get());
	const QString runtimeOfB = QString::fromUtf8(b.findPRuntime().guid().makeString().get());
	// A lists a's runtime, B lists a itself: a is shared. b is A's alone.
	p.writeMeta("A", addonMeta("A", {assetEntry("r", runtimeOfA), assetEntry("r", runtimeOfB)}, {}));
	p.writeMeta("B", addonMeta("B", {assetEntry("data/t/a.png", guidOf(p, "t/a.png"))}, {}));
	addon::Manager manager = managerOf(p);

	EXPECT_EQ(manager.remove("A"), 1);
	EXPECT_TRUE(p.assets().hasAsset(a.guid()));
	EXPECT_TRUE(p.exists("data/t/a.png"));
	EXPECT_FALSE(p.assets().hasAsset(b.guid()));
	EXPECT_FALSE(p.exists("data/t/b.png"));
}

TEST(AddonManagerRemove, UnlinkDeletesOnlyTheMetaFile)
{
	AddonProject p;
	p.project.writePng("t/a.png", 2, 2, Qt::green);
	p.write("docs/a.txt");
	p.writeMeta("A", addonMeta("A", {assetEntry("data/t/a.png", guidOf(p, "t/a.png"))}, {"docs/a.txt"}));
	p.writeMeta("B", addonMeta("B", {}, {}));
	addon::Manager manager = managerOf(p);

	EXPECT_TRUE(manager.remove_meta("A"));
	EXPECT_TRUE(p.exists("data/t/a.png"));
	EXPECT_TRUE(p.exists("docs/a.txt"));
	EXPECT_FALSE(p.exists(".opackages_meta/A"));
	const Orvanta::Vector<Meta> left = manager.scan();
	ASSERT_EQ(left.size(), 1);
	EXPECT_STREQ(left[0].store_id.get(), "B");
}

TEST(AddonManagerRemove, CraftedMetaFilesDeleteNothingOutsideTheProject)
{
	TempFolder outside;
	const QString canaryX = outside.write("canary/x", "keep");
	const QString canaryTarget = outside.write("canary/target.txt", "keep too");
	AddonProject p;
	const QString rootX = p.write("x", "a project file a store_id must not reach");
	ASSERT_TRUE(QFile::link(outside.path() + "/canary", p.path("data/link")));
	ASSERT_TRUE(QDir().mkpath(p.path("docs")));
	ASSERT_TRUE(QFile::link(canaryTarget, p.path("docs/alias.txt")));
	const QString outsideName = QFileInfo(outside.path()).fileName();
	// Named unlike its store_id; the last entry is a link inside the project that leads out.
	const QString renamed = p.writeMeta("renamed",
		addonMeta("crafted", {},
			{"../../canary/x", "../" + outsideName + "/canary/x", "data/link/x", "/" + canaryX, "data/link/../link/x",
				"docs/alias.txt"}));
	const QString traversal = p.writeMeta("traversal", addonMeta("../x", {}, {"x"}));
	addon::Manager manager = managerOf(p);

	EXPECT_EQ(manager.remove("crafted"), 2);
	EXPECT_FALSE(QFile::exists(renamed)) << "the meta file it was read from";
	EXPECT_FALSE(QFileInfo(p.path("docs/alias.txt")).isSymLink()) << "the link itself goes";
	EXPECT_EQ(outside.read("canary/target.txt"), QByteArray("keep too"));
	EXPECT_EQ(outside.read("canary/x"), QByteArray("keep"));
	EXPECT_TRUE(QFileInfo(p.path("data/link")).isSymLink());

	EXPECT_EQ(manager.remove("../x"), 0);
	EXPECT_FALSE(manager.remove_meta("../x"));
	EXPECT_TRUE(QFile::exists(rootX));
	EXPECT_TRUE(QFile::exists(traversal));
	EXPECT_TRUE(QFile::exists(canaryX));
}

TEST(AddonManagerRemove, TwoMetaFilesWithOneStoreIdKeepWhatTheOtherLists)
{
	AddonProject p;
	p.write("docs/a.txt");
	p.write("docs/only_first.txt");
	p.writeMeta("first", addonMeta("same", {}, {"docs/a.txt", "docs/only_first.txt"}));
	p.writeMeta("second", addonMeta("same", {}, {"docs/a.txt"}));
	addon::Manager manager = managerOf(p);
	const QString removed = QString::fromUtf8(manager.scan()[0].file_path.get());

	EXPECT_EQ(manager.remove("same"), 1);
	EXPECT_TRUE(p.exists("docs/a.txt"));
	EXPECT_FALSE(p.exists("docs/only_first.txt"));
	EXPECT_FALSE(QFile::exists(removed));
	ASSERT_EQ(manager.scan().size(), 1);
	EXPECT_NE(findAddon(manager.scan(), "same"), nullptr);
}

} // namespace

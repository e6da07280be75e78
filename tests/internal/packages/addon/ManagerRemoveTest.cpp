#include "AddonProject.h"
#include "FolderListing.h"
#include "LogLines.h"
#include "TempFolder.h"

#include <packages/addon/Manager.h>

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetOperationChecker.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QRegularExpression>

#include <functional>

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
	p.writeMeta("B", addonMeta("B", {assetEntry("/data/shared/s.png", shared)}, {"/docs/./shared.txt"}));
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
	p.writeMeta("A", addonMeta("A", {assetEntry("data/kept/k.png", guidOf(p, "kept/k.png"))}, {"docs/a.txt"}));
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
	EXPECT_TRUE(p.exists("x.txt")) << "a record the delete could not remove acts on nothing";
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
	p.writeMeta("A", addonMeta("A", {assetEntry("data/t/a.png", runtimeOfA), assetEntry("data/t/b.png", runtimeOfB)}, {}));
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

// A project whose data folder reaches a canary folder outside it through a folder link
// (data/c1link) and a file link (data/alias.png), with an asset of the user's own (data/mine/own.png).
struct LinkedProject
{
	LinkedProject()
	{
		QImage image(2, 2, QImage::Format_RGB32);
		image.fill(Qt::red);
		QDir().mkpath(canary());
		EXPECT_TRUE(image.save(canary() + "/shared.png") && image.save(canary() + "/target.png"));
		outside.write("canary/plain.txt", "plain");
		p.project.writePng("mine/own.png", 2, 2, Qt::blue);
		EXPECT_TRUE(QFile::link(canary(), p.path("data/c1link")));
		EXPECT_TRUE(QFile::link(canary() + "/target.png", p.path("data/alias.png")));
		// The first scan lays sidecars into the linked folder's target: part of what must survive.
		p.assets();
	}
	QString canary() const { return outside.path() + "/canary"; }
	QString guid(const QString &dataPath) { return guidOf(p, dataPath); }
	QString runtimeOf(const QString &dataPath)
	{
		return QString::fromUtf8(p.assets().asset(dataPath).findPRuntime().guid().makeString().get());
	}

	TempFolder outside;
	AddonProject p;
};

TEST(AddonManagerRemove, HostileRecordsAndLinksDeleteNothingOutsideTheProjectNorTheUsersOwn)
{
	struct Case
	{
		const char *name;
		// Writes the meta files; "A" is the add-on deleted.
		std::function<void(LinkedProject &)> write;
		int32_t result;
		QStringList kept;
		QStringList gone;
	};
	const Case cases[] = {
		{"an asset the asset manager reaches through a linked folder",
			[](LinkedProject &l) {
				l.p.writeMeta("A", addonMeta("A", {assetEntry("data/c1link/shared.png", l.guid("c1link/shared.png"))}, {}));
			},
			1, {"data/c1link/shared.png", "data/c1link/shared.png.meta"}, {}},
		{"a plain file through a linked folder",
			[](LinkedProject &l) { l.p.writeMeta("A", addonMeta("A", {}, {"data/c1link/plain.txt", "/data/c1link/plain.txt"})); },
			2, {"data/c1link/plain.txt"}, {}},
		{"an asset file that is a link goes as a link",
			[](LinkedProject &l) {
				l.p.writeMeta("A", addonMeta("A", {assetEntry("data/alias.png", l.guid("alias.png"))}, {}));
			},
			2, {}, {"data/alias.png", "data/alias.png.meta"}},
		{"a stale path for the user's asset",
			[](LinkedProject &l) {
				l.p.writeMeta("A", addonMeta("A", {assetEntry("data/old/own.png", l.guid("mine/own.png"))}, {}));
			},
			2, {"data/mine/own.png"}, {}},
		{"the user's asset named through the link and back",
			[](LinkedProject &l) {
				l.p.writeMeta(
					"A", addonMeta("A", {assetEntry("data/c1link/../mine/own.png", l.guid("mine/own.png"))}, {}));
			},
			2, {"data/mine/own.png"}, {}},
		{"a runtime GUID of the user's asset under another path",
			[](LinkedProject &l) {
				l.p.writeMeta("A", addonMeta("A", {assetEntry("x.texture", l.runtimeOf("mine/own.png"))}, {}));
			},
			2, {"data/mine/own.png"}, {}},
		{"a planted record reusing the add-on's store_id, whichever is read first",
			[](LinkedProject &l) {
				l.p.write("docs/a.txt");
				l.p.writeMeta("A", addonMeta("A", {}, {"docs/a.txt"}));
				for (const char *name : {"0", "~"})
					l.p.writeMeta(name, addonMeta("A", {assetEntry("data/a/own.png", l.guid("mine/own.png"))}, {}));
			},
			2, {"data/mine/own.png"}, {}},
		{"a meta file that is a link goes as a link",
			[](LinkedProject &l) {
				l.outside.write("canary/record", QJsonDocument(addonMeta("A", {}, {})).toJson());
				QDir().mkpath(l.p.path(".opackages_meta"));
				QFile::link(l.canary() + "/record", l.p.path(".opackages_meta/A"));
			},
			2, {}, {".opackages_meta/A"}},
	};
	for (const Case &c : cases)
	{
		LinkedProject l;
		ASSERT_FALSE(l.guid("c1link/shared.png").isEmpty()) << c.name;
		ASSERT_FALSE(l.guid("alias.png").isEmpty()) << c.name;
		c.write(l);
		const QStringList before = listing(l.canary());
		ASSERT_EQ(before.filter(QRegularExpression("^/shared\\.png\\.meta ")).size(), 1) << c.name;
		addon::Manager manager = managerOf(l.p);

		const int32_t result = manager.remove("A");

		EXPECT_EQ(result, c.result) << c.name;
		EXPECT_EQ(listing(l.canary()), before) << c.name;
		EXPECT_TRUE(QFileInfo(l.p.path("data/c1link")).isSymLink()) << c.name;
		for (const QString &kept : c.kept)
			EXPECT_TRUE(l.p.exists(kept)) << c.name << ": " << kept.toStdString();
		for (const QString &gone : c.gone)
			EXPECT_FALSE(QFileInfo(l.p.path(gone)).exists() || QFileInfo(l.p.path(gone)).isSymLink())
				<< c.name << ": " << gone.toStdString();
	}
}

TEST(AddonManagerRemove, TheListNamesWhatGoesAndADeleteAfterItTakesNothingElse)
{
	LinkedProject l;
	AddonProject &p = l.p;
	p.project.writePng("a/own.png", 2, 2, Qt::green);
	p.write("docs/a.txt");
	p.write("docs/shared.txt");
	const QJsonArray assets{assetEntry("data/a/own.png", l.guid("a/own.png")),
		assetEntry("data/c1link/shared.png", l.guid("c1link/shared.png"))};
	p.writeMeta("A", addonMeta("A", assets, {"docs/a.txt", "/docs/./shared.txt", "docs/late.txt"}));
	p.writeMeta("B", addonMeta("B", {}, {"docs/shared.txt"}));
	addon::Manager manager = managerOf(p);

	const Orvanta::Vector<Orvanta::String> listed = manager.removal_list("A");
	QStringList shown;
	for (const Orvanta::String &path : listed)
		shown << QString::fromUtf8(path.get());
	EXPECT_EQ(shown, (QStringList{"data/a/own.png", "docs/a.txt"}));
	EXPECT_TRUE(manager.removal_list("unknown").empty());

	// A file of the add-on that appears while the question is open was not shown: it stays.
	p.write("docs/late.txt");
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);
	EXPECT_EQ(manager.remove("A", &listed), 1);

	EXPECT_FALSE(p.exists("data/a/own.png"));
	EXPECT_FALSE(p.exists("docs/a.txt"));
	EXPECT_TRUE(p.exists("docs/late.txt"));
	EXPECT_TRUE(p.exists("docs/shared.txt"));
	EXPECT_TRUE(p.exists("data/c1link/shared.png"));
	EXPECT_FALSE(p.exists(".opackages_meta/A"));
	EXPECT_EQ(warnings.lines().join("").toStdString(),
		("addon::Manager: can't remove asset " + p.path("data/c1link/shared.png") + ".\n" +
			"addon::Manager: can't remove file " + p.root() + "docs/./shared.txt. The file is used by another add-on.\n" +
			"addon::Manager: can't remove file " + p.root() + "docs/late.txt.\n")
			.toStdString());
}

} // namespace

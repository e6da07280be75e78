#include "AddonProject.h"
#include "LogLines.h"
#include "TempFolder.h"

#include <packages/addon/Manager.h>

#include <zedaraveri/as/AssetManager.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{

using pkg::addon::Meta;

constexpr uint32_t L = pkg::addon::Loaded;
constexpr uint32_t P = pkg::addon::Present;
constexpr uint32_t G = pkg::addon::Plugin;

const char *const UNKNOWN_GUID = "00000000000000000000000000000000000000aa";

TEST(AddonManagerSuffixes, PluginFilesAreRecognisedByTheirEnds)
{
	EXPECT_STREQ(pkg::addon::editor_plugin_suffix().get(), "_editorplugin_double_x64.so");
	EXPECT_STREQ(pkg::addon::plugin_suffix().get(), "_plugin_double_x64.so");
	struct Case
	{
		const char *path;
		bool editor;
		bool engine;
	};
	const Case cases[] = {
		{"bin/libTrees_editorplugin_double_x64.so", true, false},
		{"bin/libTrees_plugin_double_x64.so", false, true},
		{"_plugin_double_x64.so", false, true},
		{"_plugin_double_x64.s", false, false},
		{"bin/libTrees_PLUGIN_double_x64.so", false, false},
		{"bin/libTrees_plugin_double_x64.so.txt", false, false},
		{"bin/libTrees_plugin_double_x64.dll", false, false},
		{"", false, false},
	};
	for (const Case &c : cases)
	{
		EXPECT_EQ(addon::is_editor_plugin_file(c.path), c.editor) << c.path;
		EXPECT_EQ(addon::is_engine_plugin_file(c.path), c.engine) << c.path;
	}
}

TEST(AddonManagerScan, FlagsAndPathsPerEntryKind)
{
	TempFolder outside;
	const QString canary = outside.write("canary/x", "keep me");
	AddonProject p;
	p.project.writePng("textures/a.png", 2, 2, Qt::red);
	p.project.writePng("textures/b.png", 2, 2, Qt::blue);
	p.write("notes/readme.txt");
	p.write("bin/libTrees_editorplugin_double_x64.so");
	p.write("bin/odd\\name.txt");
	ASSERT_TRUE(QFile::link(outside.path() + "/canary", p.path("data/link")));
	const as::Asset a = p.assets().asset(QStringLiteral("textures/a.png"));
	const as::Asset b = p.assets().asset(QStringLiteral("textures/b.png"));
	ASSERT_FALSE(a.isNull());
	ASSERT_FALSE(b.findPRuntime().isNull());
	const QString canaryFromRoot = "../" + QFileInfo(outside.path()).fileName() + "/canary/x";

	struct Case
	{
		QString path;
		QString guid; // "" for a plain file
		uint32_t flags;
		QString readPath;
		QString readGuid;
	};
	const QString aGuid = a.guid().makeString().get();
	const QString bGuid = b.guid().makeString().get();
	const Case cases[] = {
		{"/data/textures/a.png", aGuid, L | P, "data/textures/a.png", aGuid},
		// A record that names the asset elsewhere is stale or crafted: the asset is not the add-on's.
		{"/stale/a.png", aGuid, L, "stale/a.png", aGuid},
		{"data/textures/A.png", aGuid, L, "data/textures/A.png", aGuid},
		// A runtime's GUID is taken for its asset, where the record names it.
		{"data/textures/b.png", b.findPRuntime().guid().makeString().get(), L | P, "data/textures/b.png", bGuid},
		{"x.texture", b.findPRuntime().guid().makeString().get(), L, "x.texture", bGuid},
		{"/data/gone.png", UNKNOWN_GUID, L, "data/gone.png", UNKNOWN_GUID},
		{"/notes/readme.txt", "", L | P, "notes/readme.txt", ""},
		{"notes/missing.txt", "", L, "notes/missing.txt", ""},
		{"bin/libTrees_editorplugin_double_x64.so", "", L | P | G, "bin/libTrees_editorplugin_double_x64.so", ""},
		{"bin/libGone_plugin_double_x64.so", "", L | G, "bin/libGone_plugin_double_x64.so", ""},
		// Outside the project, by climbing or through a link: never present.
		{canaryFromRoot, "", L, canaryFromRoot, ""},
		{"data/../" + canaryFromRoot, "", L, "data/../" + canaryFromRoot, ""},
		{"data/link/x", "", L, "data/link/x", ""},
		{"/" + canary, "", L, canary, ""},
		{"bin/odd\\name.txt", "", L, "bin/odd\\name.txt", ""},
	};
	QJsonArray assets;
	QStringList files;
	for (const Case &c : cases)
		if (c.guid.isEmpty())
			files << c.path;
		else
			assets.append(assetEntry(c.path, c.guid));
	const QString metaFile = p.writeMeta("kinds", addonMeta("kinds", assets, files));

	addon::Manager manager = managerOf(p);
	const Orvanta::Vector<Meta> addons = manager.scan();
	ASSERT_EQ(addons.size(), 1);
	EXPECT_EQ(QString::fromUtf8(addons[0].file_path.get()), metaFile);
	ASSERT_EQ(addons[0].entries.size(), int(std::size(cases)));
	int asset = 0;
	int file = assets.size();
	for (const Case &c : cases)
	{
		const Meta::Entry &e = addons[0].entries[c.guid.isEmpty() ? file++ : asset++];
		EXPECT_EQ(e.flags, c.flags) << c.path.toStdString();
		EXPECT_EQ(QString::fromUtf8(e.path.get()), c.readPath) << c.path.toStdString();
		EXPECT_EQ(e.guid.isEmpty() ? QString() : QString::fromUtf8(e.guid.makeString().get()), c.readGuid)
			<< c.path.toStdString();
	}
	EXPECT_TRUE(QFile::exists(canary));
}

TEST(AddonManagerScan, DamagedMetaFilesAreLoggedAndSkipped)
{
	AddonProject p;
	p.writeMeta("a", addonMeta("a", {}, {}));
	const QString notJson = p.write(".opackages_meta/not_json", "{ this is not");
	QJsonObject v2 = addonMeta("v2", {}, {});
	v2["version"] = 2;
	const QString version2 = p.writeMeta("v2", v2);
	const QString traversal = p.writeMeta("traversal", addonMeta("../x", {}, {}));
	QByteArray latin1 = QJsonDocument(addonMeta("latin1", {}, {})).toJson();
	latin1.replace("latin1 add-on", "Caf\xe9 add-on");
	const QString notUtf8 = p.write(".opackages_meta/latin1", latin1);
	p.writeMeta("sub/c", addonMeta("c", {}, {}));
	p.writeMeta("b", addonMeta("b", {}, {}));
	// Neither is read: one is larger than any meta file (sparse); the other, a pipe, would wait for a
	// writer and is no file of the folder.
	const QString huge = p.write(".opackages_meta/huge", "{");
	ASSERT_TRUE(QFile(huge).resize(qint64(pkg::addon::META_FILE_LIMIT) + 1));
	const QString pipe = p.path(".opackages_meta/pipe");
	ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
	LogLines warnings(Orvanta::Log::LEVEL_WARNING);

	addon::Manager manager = managerOf(p);
	const Orvanta::Vector<Meta> addons = manager.scan();
	QStringList ids;
	for (const Meta &m : addons)
		ids << m.store_id.get();
	ids.sort();
	EXPECT_EQ(ids, (QStringList{"a", "b"}));
	const QStringList expected = {
		"addon::Manager: can't load opackage meta file " + notJson + ".\n",
		"addon::Manager: can't load opackage meta file " + notUtf8 + ".\n",
		"addon::Manager: can't load opackage meta file " + huge + ".\n",
		"addon::Manager: can't read opackage meta file " + version2 + ".\n",
		"addon::Manager: wrong meta version 2..\n",
		"addon::Manager: can't read opackage meta file " + traversal + ".\n",
		"addon::Manager: can't read meta field `store_id`..\n",
	};
	for (const QString &line : expected)
		EXPECT_EQ(warnings.lines().count(line), 1) << line.toStdString();
	EXPECT_EQ(warnings.lines().size(), expected.size());
}

TEST(AddonManagerScan, MissingMetaFolderOrOneThatIsAFileListsNothing)
{
	AddonProject missing;
	EXPECT_EQ(managerOf(missing).scan().size(), 0);
	AddonProject file;
	file.write(".opackages_meta", QJsonDocument(addonMeta("a", {}, {})).toJson());
	EXPECT_EQ(managerOf(file).scan().size(), 0);
	EXPECT_FALSE(managerOf(file).has_read_only_asset("a"));
}

TEST(AddonManagerScan, ReadOnlyQuestionOnlyForPresentAssets)
{
	AddonProject p;
	p.project.writePng("textures/a.png", 2, 2, Qt::red);
	const QString guid = guidOf(p, "textures/a.png");
	p.writeMeta("a", addonMeta("a", {assetEntry("data/textures/a.png", guid)}, {"readme.txt"}));
	addon::Manager manager = managerOf(p);
	EXPECT_FALSE(manager.has_read_only_asset("a"));
	EXPECT_FALSE(manager.has_read_only_asset("no_such_addon"));
}

TEST(AddonManagerScan, AssetInAFolderWithoutWriteAccessMakesTheAddonReadOnly)
{
	if (::geteuid() == 0)
		GTEST_SKIP() << "permissions do not stop the superuser";
	AddonProject p;
	p.project.writePng("shared/a.png", 2, 2, Qt::gray);
	p.write("readme.txt");
	ASSERT_EQ(::chmod(p.project.path("shared").toUtf8().constData(), 0555), 0);
	const QString guid = guidOf(p, "shared/a.png");
	p.writeMeta("a", addonMeta("a", {assetEntry("data/shared/a.png", guid)}, {"readme.txt"}));
	p.writeMeta("files_only", addonMeta("files_only", {}, {"readme.txt"}));
	addon::Manager manager = managerOf(p);
	EXPECT_TRUE(manager.has_read_only_asset("a"));
	EXPECT_FALSE(manager.has_read_only_asset("files_only"));
	::chmod(p.project.path("shared").toUtf8().constData(), 0755);
}

} // namespace

#include "CountingReader.h"
#include "LogLines.h"
#include "TestProject.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/AssetPaths.h>
#include <zedaraveri/as/MetaFile.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace
{

const QByteArray PROPERTY = "{\"format\": 1, \"parameters\": {}}";

Orvanta::OGUID sidecarGuid(const TestProject &project, const QString &relative)
{
	as::MetaData meta;
	if (!as::MetaFile::read(project.read(relative + ".meta"), &meta, nullptr))
		return {};
	return meta.guid;
}

// Imports the project once, as an earlier session of the editor would have.
void importOnce(const TestProject &project)
{
	auto manager = project.open();
	ASSERT_TRUE(manager);
}

struct BadInputCase
{
	const char *name;
	// Prepares the damage; may run an earlier session first.
	std::function<void(const TestProject &, CountingReader &)> setup;
	// The start of the one line the damage is reported by, with %1 standing for the data folder.
	QString line;
	bool isError;
	std::function<void(const TestProject &, as::AssetManager &)> check;
};

TEST(AssetManagerBadInput, EachDamageIsReportedOnceAndNoUserFileIsLost)
{
	const BadInputCase cases[] = {
		{"garbage sidecar",
			[](const TestProject &p, CountingReader &) {
				p.write("props/a.prop", PROPERTY);
				importOnce(p);
				p.write("props/a.prop.meta", "garbage{ not json");
			},
			"[Asset Manager] Asset sidecar %1props/a.prop.meta is damaged (not JSON", false,
			[](const TestProject &p, as::AssetManager &m) {
				EXPECT_EQ(p.read("props/a.prop.meta.bad"), "garbage{ not json") << "kept aside, never deleted";
				const Orvanta::OGUID fresh = sidecarGuid(p, "props/a.prop");
				EXPECT_FALSE(fresh.isEmpty()) << "a fresh sidecar was written";
				EXPECT_EQ(m.asset("props/a.prop").guid(), fresh);
			}},
		{"duplicate GUID",
			[](const TestProject &p, CountingReader &) {
				p.writePng("textures/a.png", 2, 2, Qt::blue);
				importOnce(p);
				QFile::copy(p.path("textures/a.png"), p.path("textures/b.png"));
				QFile::copy(p.path("textures/a.png.meta"), p.path("textures/b.png.meta"));
			},
			"[Asset Manager] GUID ", false,
			[](const TestProject &p, as::AssetManager &m) {
				const as::Asset a = m.asset("textures/a.png");
				const as::Asset b = m.asset("textures/b.png");
				ASSERT_FALSE(a.isNull());
				ASSERT_FALSE(b.isNull());
				EXPECT_NE(a.guid(), b.guid());
				EXPECT_NE(a.findPRuntime().guid(), b.findPRuntime().guid());
				EXPECT_TRUE(QFile::exists(a.findPRuntime().path()));
				EXPECT_TRUE(QFile::exists(b.findPRuntime().path()));
				EXPECT_EQ(sidecarGuid(p, "textures/b.png"), b.guid()) << "the copy's sidecar carries its new GUID";
				EXPECT_EQ(sidecarGuid(p, "textures/a.png"), a.guid());
			}},
		{"orphan sidecar",
			[](const TestProject &p, CountingReader &) {
				p.write("props/keep.prop", PROPERTY);
				as::MetaData meta;
				meta.guid = Orvanta::OGUID::generate();
				meta.type = as::ASSET_TYPE_PROPERTY;
				p.write("props/gone.prop.meta", as::MetaFile::write(meta));
			},
			"[Asset Manager] Asset sidecar %1props/gone.prop.meta has no asset file: it is kept.", false,
			[](const TestProject &p, as::AssetManager &m) {
				EXPECT_TRUE(p.exists("props/gone.prop.meta"));
				EXPECT_EQ(m.getNumAssets(), 1);
			}},
		{"lost runtime",
			[](const TestProject &p, CountingReader &) {
				p.write(".runtimes/ab/ab00000000000000000000000000000000000001.texture", "pixels");
				p.write(".runtimes/ab/ab00000000000000000000000000000000000001.texture.meta", "{}");
			},
			"[Asset Manager] Runtime file %1.runtimes/ab/ab00000000000000000000000000000000000001.texture belongs to no "
			"asset (a lost runtime): it is kept.",
			false,
			[](const TestProject &p, as::AssetManager &m) {
				EXPECT_EQ(p.read(".runtimes/ab/ab00000000000000000000000000000000000001.texture"), "pixels");
				EXPECT_FALSE(m.hasRuntime(as::guidFromText("ab00000000000000000000000000000000000001")));
			}},
		{"unreadable sidecar",
			[](const TestProject &p, CountingReader &reader) {
				p.write("props/locked.prop", PROPERTY);
				importOnce(p);
				// Touched, so the index does not vouch for it any more.
				p.write("props/locked.prop.meta", p.read("props/locked.prop.meta") + " ");
				reader.makeUnreadable(p.path("props/locked.prop.meta"));
			},
			"[Asset Manager] Cannot read file %1props/locked.prop.meta: Permission denied", true,
			[](const TestProject &p, as::AssetManager &m) {
				EXPECT_TRUE(m.asset("props/locked.prop").isNull()) << "left out until it can be read";
				EXPECT_FALSE(sidecarGuid(p, "props/locked.prop").isEmpty()) << "and not overwritten";
			}},
		{"unreadable file to import",
			[](const TestProject &p, CountingReader &reader) {
				reader.makeUnreadable(p.writePng("textures/locked.png", 2, 2, Qt::red));
			},
			"[Asset Manager] Cannot import %1textures/locked.png: cannot read the file (Permission denied)", false,
			[](const TestProject &, as::AssetManager &m) {
				const as::Asset locked = m.asset("textures/locked.png");
				ASSERT_FALSE(locked.isNull()) << "it has its GUID; the runtime follows once it can be read";
				EXPECT_TRUE(locked.isBlocked());
				EXPECT_FALSE(locked.hasPRuntime());
			}},
		{"broken symbolic link",
			[](const TestProject &p, CountingReader &) {
				ASSERT_EQ(::symlink("/no/such/target.png", p.path("dangling.png").toUtf8().constData()), 0);
			},
			"[Asset Manager] Cannot read file %1dangling.png: No such file or directory", true,
			[](const TestProject &, as::AssetManager &m) { EXPECT_EQ(m.getNumAssets(), 0); }},
		{"symbolic link loop",
			[](const TestProject &p, CountingReader &) {
				p.write("props/a.prop", PROPERTY);
				ASSERT_EQ(::symlink("..", p.path("props/up").toUtf8().constData()), 0);
			},
			"[Asset Manager] Folder ", false,
			[](const TestProject &, as::AssetManager &m) { EXPECT_EQ(m.getNumAssets(), 1); }},
		{"symbolic links to files outside the data folder",
			[](const TestProject &p, CountingReader &) {
				p.write("../secret.zzz", "outside");
				p.write("../shared/more.zzz", "outside too");
				p.write("notes/inside.zzz", "inside");
				ASSERT_EQ(::symlink(p.path("../secret.zzz").toUtf8().constData(), p.path("notes/secret.zzz").toUtf8().constData()), 0);
				ASSERT_EQ(::symlink(p.path("notes/inside.zzz").toUtf8().constData(), p.path("notes/again.zzz").toUtf8().constData()), 0);
				ASSERT_EQ(::symlink(p.path("../shared").toUtf8().constData(), p.path("shared").toUtf8().constData()), 0);
			},
			"[Asset Manager] Left out files that lie outside the data folder (symbolic links): %1notes/secret.zzz, %1shared/more.zzz", false,
			[](const TestProject &p, as::AssetManager &m) {
				QStringList kept;
				for (const as::FileInfo &file : m.plainFilesForDirectory(p.path("notes")))
					kept.append(file.path);
				EXPECT_EQ(kept, QStringList({p.path("notes/again.zzz"), p.path("notes/inside.zzz")}));
				EXPECT_TRUE(m.plainFilesForDirectory(p.path("shared")).isEmpty());
			}},
		{"folders below a linked folder outside the data folder",
			[](const TestProject &p, CountingReader &) {
				p.write("../elsewhere/deep/deeper/far.zzz", "outside");
				p.write("kept/near.zzz", "inside");
				ASSERT_EQ(::symlink(p.path("../elsewhere").toUtf8().constData(), p.path("linked").toUtf8().constData()), 0);
			},
			"[Asset Manager] Left out files that lie outside the data folder (symbolic links): %1linked/deep/deeper/far.zzz",
			false,
			[](const TestProject &p, as::AssetManager &m) {
				EXPECT_TRUE(m.plainFilesForDirectory(p.path("linked/deep/deeper")).isEmpty());
				EXPECT_EQ(m.plainFilesForDirectory(p.path("kept")).size(), 1);
			}},
		{"name that is not UTF-8",
			[](const TestProject &p, CountingReader &) {
				p.write("props/a.prop", PROPERTY);
				const QByteArray name = QFile::encodeName(p.path("props")) + "/bad\xff\xfe.prop";
				const int fd = ::open(name.constData(), O_CREAT | O_WRONLY, 0644);
				ASSERT_GE(fd, 0);
				ASSERT_EQ(::write(fd, PROPERTY.constData(), size_t(PROPERTY.size())), PROPERTY.size());
				::close(fd);
			},
			"[Asset Manager] Skipped a file name that is not valid UTF-8: %1props/bad\\xff\\xfe.prop", false,
			[](const TestProject &p, as::AssetManager &m) {
				EXPECT_EQ(m.getNumAssets(), 1);
				const QByteArray sidecar = QFile::encodeName(p.path("props")) + "/bad\xff\xfe.prop.meta";
				EXPECT_NE(::access(sidecar.constData(), F_OK), 0) << "no sidecar for the skipped file";
				EXPECT_TRUE(p.exists("props/a.prop.meta"));
				// The temporary folder cannot remove a name Qt cannot decode.
				::unlink((QFile::encodeName(p.path("props")) + "/bad\xff\xfe.prop").constData());
			}},
		{"content that fails its check",
			[](const TestProject &p, CountingReader &) { p.write("scripts/Mover.cs", "public class Other {}"); },
			"[Asset Manager] Cannot import %1scripts/Mover.cs: no class named Mover", false,
			[](const TestProject &, as::AssetManager &m) {
				const as::Asset script = m.asset("scripts/Mover.cs");
				ASSERT_FALSE(script.isNull());
				EXPECT_TRUE(script.isBlocked());
			}},
	};
	for (const BadInputCase &c : cases)
	{
		SCOPED_TRACE(c.name);
		TestProject project;
		auto reader = std::make_shared<CountingReader>();
		c.setup(project, *reader);
		LogLines lines(c.isError ? Orvanta::Log::LEVEL_ERROR : Orvanta::Log::LEVEL_WARNING);
		auto manager = project.open(reader);
		ASSERT_TRUE(manager) << "the scan always finishes";
		const QString line = c.line.contains("%1") ? c.line.arg(project.root()) : c.line;
		EXPECT_EQ(lines.countStartingWith(line), 1) << lines.lines().join("").toStdString();
		c.check(project, *manager);

		// A second scan in the same session repeats nothing.
		QSignalSpy end(manager.get(), &as::AssetManager::end);
		manager->rescan();
		manager->waitForScan();
		EXPECT_LE(lines.countStartingWith(line), 1);
	}
}

TEST(AssetManagerBadInput, UnreadableFolderIsSkippedAndTheRestScanned)
{
	if (::geteuid() == 0)
		GTEST_SKIP() << "permissions do not stop the superuser";
	TestProject project;
	project.write("props/a.prop", PROPERTY);
	project.write("locked/b.prop", PROPERTY);
	ASSERT_EQ(::chmod(project.path("locked").toUtf8().constData(), 0), 0);
	LogLines errors(Orvanta::Log::LEVEL_ERROR);
	auto manager = project.open();
	::chmod(project.path("locked").toUtf8().constData(), 0755);
	ASSERT_TRUE(manager);
	EXPECT_EQ(errors.countStartingWith("[Asset Manager] Cannot read folder " + project.path("locked") + ": "), 1);
	EXPECT_EQ(manager->getNumAssets(), 1);
}

TEST(AssetManagerBadInput, FolderWithoutWriteAccessGetsGuidsThatStay)
{
	if (::geteuid() == 0)
		GTEST_SKIP() << "permissions do not stop the superuser";
	TestProject project;
	project.writePng("shared/a.png", 2, 2, Qt::gray);
	ASSERT_EQ(::chmod(project.path("shared").toUtf8().constData(), 0555), 0);
	Orvanta::OGUID first;
	{
		auto manager = project.open();
		ASSERT_TRUE(manager);
		const as::Asset a = manager->asset("shared/a.png");
		ASSERT_FALSE(a.isNull());
		EXPECT_FALSE(manager->isWritable(a.guid()));
		EXPECT_TRUE(QFile::exists(a.findPRuntime().path())) << "runtimes go to the writable runtimes folder";
		first = a.guid();
	}
	auto again = project.open();
	::chmod(project.path("shared").toUtf8().constData(), 0755);
	ASSERT_TRUE(again);
	EXPECT_EQ(again->asset("shared/a.png").guid(), first);
	EXPECT_FALSE(project.exists("shared/a.png.meta"));
}

} // namespace

#include "ImportFixture.h"

#include "ImportSteps.h"
#include "ImportWriter.h"

#include <Orvanta/FileSystem.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace
{

std::string guid_json(const Orvanta::OGUID &guid)
{
	return guid.makeString().get();
}

TEST(PackageImportPathSafety, NamesThatLeadOutOfTheProjectAreRefusedAndTheRestImports)
{
	ImportFixture f;
	QTemporaryDir canary;
	ASSERT_TRUE(canary.isValid());
	ASSERT_TRUE(QFile::link(canary.path(), f.project.path("linked")));
	ASSERT_TRUE(QFile::link(canary.path(), f.project_dir() + "link"));
	const QString escaped = QStringLiteral("import-safety-%1.txt").arg(QCoreApplication::applicationPid());
	const QString beside_project = QDir::cleanPath(f.project_dir() + "../" + escaped);
	ASSERT_FALSE(QFileInfo::exists(beside_project));

	// Assets 0, 1 and 3 lead outside the data folder, files 0 to 3 outside the project.
	const std::vector<std::string> asset_paths{
		"/data/../../" + escaped.toStdString(), "/etc/" + escaped.toStdString(), "/data/ok.txt", "/data/linked/esc.txt"};
	const std::vector<std::string> file_names{"../" + escaped.toStdString(), "/" + escaped.toStdString(), "a\\b",
		"link/escape.txt", "ok.txt"};
	std::vector<std::pair<std::string, std::string>> entries;
	std::string meta = "{\"assets\": [";
	for (size_t i = 0; i < asset_paths.size(); i++)
	{
		entries.push_back({"_" + asset_paths[i], "data " + std::to_string(i)});
		entries.push_back({"_" + asset_paths[i] + ".meta", "meta " + std::to_string(i)});
		meta += std::string(i ? ", " : "") + "{\"path\": \"" + asset_paths[i] + "\", \"id\": \"" +
			guid_json(new_guid()) + "\"}";
	}
	for (const std::string &name : file_names)
		entries.push_back({"_/" + name, "file " + name});
	meta += "], \"files\": " + std::to_string(file_names.size()) + ", \"package_version\": 1}";
	entries.push_back({"meta", meta});
	auto package = f.crafted(entries);
	ASSERT_EQ(package->num_assets(), 4);
	ASSERT_EQ(package->num_files(), 5);
	ASSERT_EQ(package->file_name(2), QStringLiteral("a\\b"));

	const as::AssetStorageState state;
	for (int i : {0, 1, 3})
		EXPECT_EQ(pkg::find_import_conflict(*package, i, state).kind, pkg::ImportConflictKind::ReadOnlyTarget) << i;
	EXPECT_EQ(pkg::find_import_conflict(*package, 2, state).kind, pkg::ImportConflictKind::None);
	{
		WarningLog log;
		for (int i = 0; i < 4; i++)
			EXPECT_FALSE(pkg::check_plain_file_name(*package, i)) << i;
		EXPECT_TRUE(pkg::check_plain_file_name(*package, 4));
		EXPECT_EQ(log.lines.size(), 4);
	}

	pkg::PackageImporter importer = f.importer();
	pkg::ImportResult result;
	RecordingListener listener;
	WarningLog log;
	ASSERT_TRUE(pkg::import_into_project(importer, *package, all(4), all(5), &listener, result));

	EXPECT_EQ(QDir(canary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
	EXPECT_FALSE(QFileInfo::exists(beside_project));
	EXPECT_FALSE(QFileInfo::exists("/etc/" + escaped));
	EXPECT_FALSE(QFileInfo::exists("/" + escaped));
	EXPECT_EQ(f.project.read("ok.txt"), "data 2");
	EXPECT_EQ(f.project.read("ok.txt.meta"), "meta 2");
	QFile ok(f.project_dir() + "ok.txt");
	ASSERT_TRUE(ok.open(QIODevice::ReadOnly));
	EXPECT_EQ(ok.readAll(), "file ok.txt");

	QStringList expected;
	for (int i : {0, 1, 3})
	{
		expected << "[Package Import] cannot import the asset  \"" + QString::fromStdString(asset_paths[size_t(i)]) +
				"\" , because its path leads outside the project's data folder.";
	}
	for (int i = 0; i < 4; i++)
	{
		// The log quotes the name as a string literal: a backslash shows doubled.
		expected << "[Package Import] cannot import the file  \"" + package->file_name(i).replace("\\", "\\\\") +
				"\" , because its name leads outside the project folder.";
	}
	QStringList logged = log.starting("[Package Import]");
	EXPECT_EQ(logged, expected);
}

TEST(PackageImportPathSafety, ALinkOnTheWayIsCaughtRightBeforeTheWrite)
{
	ImportFixture f;
	QTemporaryDir canary;
	ASSERT_TRUE(canary.isValid());
	auto package = f.package({{"/data/sub/esc.txt", new_guid(), {}, {}, "data", "meta"}});
	// The conflict test saw a plain path; a link appeared on it since.
	const pkg::ImportConflict conflict = pkg::find_import_conflict(*package, 0, as::AssetStorageState());
	ASSERT_EQ(conflict.kind, pkg::ImportConflictKind::None);
	ASSERT_TRUE(QFile::link(canary.path(), f.project.path("sub")));
	pkg::PackageImporter importer = f.importer();
	importer.package = package.get();
	WarningLog log;
	pkg::ImportWriter writer(importer.chunk_files, importer.chunk_bytes);

	EXPECT_FALSE(pkg::import_asset(importer, writer, 0, QString()));
	EXPECT_FALSE(pkg::write_asset_files(importer, writer, 0,
		[&](int i, Orvanta::Vector<unsigned char> &bytes) { return package->read_asset_data(i, bytes); },
		[&](int i, Orvanta::Vector<unsigned char> &bytes) { return package->read_asset_meta(i, bytes); },
		f.project.path("sub/deeper/esc.txt"), true));

	EXPECT_EQ(QDir(canary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
	const QString refusal = "[Package Import] cannot import the asset  \"/data/sub/esc.txt\" , because its path "
							"leads outside the project's data folder.";
	EXPECT_EQ(log.lines, (QStringList{refusal, refusal}));
}

// Runs step at its at-th setValue (counted from 0), as another program acting while the import runs.
class ActingListener : public RecordingListener
{
public:
	ActingListener(int at, std::function<void()> step) : at_(at), step_(std::move(step)) {}
	bool setValue(int maximum, int value) override
	{
		if (calls_++ == at_)
			step_();
		return RecordingListener::setValue(maximum, value);
	}

private:
	int at_;
	std::function<void()> step_;
	int calls_ = 0;
};

// The run has made a folder and written into it; what it learnt of the folder then must not let a
// link put in its place meanwhile carry the next file of it out, or into the add-on meta folder.
TEST(PackageImportPathSafety, ALinkPutInPlaceOfAFolderMidRunIsCaught)
{
	enum class Swap
	{
		FolderForLinkOutside,   // the folder moved away, a link to a folder outside in its place
		MetaFolderLinkToFolder, // the add-on meta folder appears as a link to the folder
	};
	struct Case
	{
		const char *name;
		std::vector<ImportFixture::Asset> assets;
		std::vector<std::pair<QString, QByteArray>> files;
		QString folder; // in the project folder
		Swap swap;
		int at; // the setValue call before which it happens
		QString refusal;
	};
	const Case cases[] = {
		{"an asset folder",
			{{"/data/sub/a.txt", new_guid(), {}, {}, "a", "ma"}, {"/data/sub/b.txt", new_guid(), {}, {}, "b", "mb"}}, {},
			"data/sub", Swap::FolderForLinkOutside, 0,
			"[Package Import] cannot import the asset  \"/data/sub/b.txt\" , because its path leads outside the project's "
			"data folder."},
		{"a plain file folder", {}, {{"docs/a.txt", "a"}, {"docs/b.txt", "b"}}, "docs", Swap::FolderForLinkOutside, 1,
			"[Package Import] cannot import the file  \"docs/b.txt\" , because its name leads outside the project folder."},
		{"the add-on meta folder", {}, {{"docs/a.txt", "a"}, {"docs/b.txt", "b"}}, "docs", Swap::MetaFolderLinkToFolder, 1,
			"[Package Import] cannot import the file  \"docs/b.txt\" , because only the package's own add-on meta file "
			"may be written into the add-on meta folder."},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		ImportFixture f;
		QTemporaryDir canary;
		ASSERT_TRUE(canary.isValid());
		auto package = f.package(c.assets, c.files);
		const QString folder = f.project_dir() + c.folder;
		bool swapped = false;
		ActingListener listener(c.at, [&] {
			if (c.swap == Swap::FolderForLinkOutside)
				swapped = QDir().rename(folder, folder + "_moved") && QFile::link(canary.path(), folder);
			else
				swapped = QFile::link(folder, f.project_dir() + ".opackages_meta");
		});
		pkg::PackageImporter importer = f.importer();
		pkg::ImportResult result;
		WarningLog log;

		ASSERT_TRUE(pkg::import_into_project(importer, *package, all(int(c.assets.size())), all(int(c.files.size())),
			&listener, result));

		ASSERT_TRUE(swapped);
		EXPECT_EQ(QDir(canary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
		EXPECT_TRUE(log.starting("[Package Import]").contains(c.refusal)) << log.lines.join('\n').toStdString();
		EXPECT_FALSE(QFileInfo::exists(folder + "/b.txt"));
		EXPECT_FALSE(QFileInfo::exists(folder + "_moved/b.txt"));
		if (c.swap == Swap::MetaFolderLinkToFolder)
			EXPECT_EQ(log.starting("[Package Import]"), QStringList{c.refusal});
	}
}

TEST(PackageImportPathSafety, AnAssetOnAReadOnlyMountIsRefusedAsReadOnly)
{
	ImportFixture f;
	QTemporaryDir mounted;
	ASSERT_TRUE(mounted.isValid());
	ASSERT_TRUE(Orvanta::FileSystem::mountFolder(
		mounted.path().toUtf8().constData(), "extra", Orvanta::FileSystemMount::ACCESS_READONLY));
	auto package = f.package({{"/data/extra/a.txt", new_guid(), {}, {}, "data", "meta"}});
	EXPECT_EQ(pkg::find_import_conflict(*package, 0, as::AssetStorageState()).kind,
		pkg::ImportConflictKind::ReadOnlyTarget);
	pkg::PackageImporter importer = f.importer();
	pkg::ImportResult result;
	RecordingListener listener;
	WarningLog log;

	ASSERT_TRUE(pkg::import_into_project(importer, *package, all(1), {}, &listener, result));

	EXPECT_TRUE(result.files.empty());
	EXPECT_EQ(QDir(mounted.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
	EXPECT_EQ(log.starting("[Package Import]"),
		QStringList{"[Package Import] cannot import the asset  \"/data/extra/a.txt\" , because the specified target "
					"mount point is read-only."});
}

TEST(PackageImportPathSafety, ALinkThatStaysInsideIsFollowed)
{
	ImportFixture f;
	ASSERT_TRUE(QDir().mkpath(f.project.path("real")));
	ASSERT_TRUE(QFile::link(f.project.path("real"), f.project.path("inner")));
	auto package = f.package({{"/data/inner/in.txt", new_guid(), {}, {}, "data", "meta"}}, {{"data/inner/f.txt", "f"}});
	pkg::PackageImporter importer = f.importer();
	pkg::ImportResult result;
	RecordingListener listener;
	WarningLog log;

	ASSERT_TRUE(pkg::import_into_project(importer, *package, all(1), all(1), &listener, result));

	EXPECT_EQ(f.project.read("real/in.txt"), "data");
	EXPECT_EQ(f.project.read("real/in.txt.meta"), "meta");
	EXPECT_EQ(f.project.read("real/f.txt"), "f");
	EXPECT_EQ(log.starting("[Package Import]"), QStringList());
}

TEST(PackageImportPathSafety, AnExistingProjectFileIsNeverWrittenOver)
{
	ImportFixture f;
	QFile existing(f.project_dir() + "readme.txt");
	ASSERT_TRUE(existing.open(QIODevice::WriteOnly) && existing.write("the project's") == 13);
	existing.close();
	auto package = f.package({}, {{"readme.txt", "the package's"}, {"other.txt", "o"}});
	pkg::PackageImporter importer = f.importer();
	pkg::ImportResult result;
	RecordingListener listener;
	WarningLog log;

	EXPECT_TRUE(pkg::import_into_project(importer, *package, {}, all(2), &listener, result));

	ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
	EXPECT_EQ(existing.readAll(), "the project's");
	EXPECT_TRUE(QFileInfo::exists(f.project_dir() + "other.txt"));
	EXPECT_EQ(log.starting("[Package Import]"),
		QStringList{"[Package Import] cannot import the file  \"readme.txt\" , because the file cannot be written to "
					"the target path  \"" +
			f.project_dir() + "readme.txt\" ."});
}

// Meta files of add-ons as the store writes them, named after their store_id or not.
QByteArray addon_meta(const QString &store_id)
{
	return "{\"version\": 1, \"store_id\": \"" + store_id.toUtf8() + "\", \"addon_name\": \"x\", \"tabs\": []}";
}

TEST(PackageImportPathSafety, OnlyThePackagesOwnAddonMetaFileEntersTheAddonMetaFolder)
{
	struct Case
	{
		const char *name;
		std::vector<std::pair<QString, QByteArray>> files;
		QStringList written; // below the add-on meta folder
		QStringList refused;
	};
	const Case cases[] = {
		{"its own meta file", {{".opackages_meta/own", addon_meta("own")}}, {"/own"}, {}},
		{"its own and a planted one in a subfolder",
			{{".opackages_meta/own", addon_meta("own")}, {".opackages_meta/sub/installed", addon_meta("installed")}},
			{"/own"}, {".opackages_meta/sub/installed"}},
		{"two that could be its own",
			{{".opackages_meta/a", addon_meta("a")}, {".opackages_meta/b", addon_meta("b")}}, {},
			{".opackages_meta/a", ".opackages_meta/b"}},
		{"a record named unlike its store_id", {{".opackages_meta/0000", addon_meta("installed")}}, {},
			{".opackages_meta/0000"}},
		// The project's record of "reused" lies under another name: a second one would compete with it.
		{"a record of an add-on the project already has", {{".opackages_meta/reused", addon_meta("reused")}}, {},
			{".opackages_meta/reused"}},
		{"a file that is no meta file", {{".opackages_meta/notes", "notes"}}, {}, {".opackages_meta/notes"}},
		{"a file taking the folder's name", {{".opackages_meta", addon_meta(".opackages_meta")}}, {},
			{".opackages_meta"}},
		{"a record through a link to the folder",
			{{".opackages_meta/own", addon_meta("own")}, {"docs/metas/planted", addon_meta("planted")}}, {"/own"},
			{"docs/metas/planted"}},
	};
	for (const Case &c : cases)
	{
		SCOPED_TRACE(c.name);
		ImportFixture f;
		const QString meta_folder = f.project_dir() + ".opackages_meta";
		const bool folder_case = c.files[0].first == ".opackages_meta";
		if (!folder_case)
		{
			ASSERT_TRUE(QDir().mkpath(meta_folder + "/installed_dir"));
			for (const auto &record : {std::make_pair(QString("installed"), QString("installed")),
					 std::make_pair(QString("installed.json"), QString("reused"))})
			{
				QFile installed(meta_folder + "/" + record.first);
				ASSERT_TRUE(installed.open(QIODevice::WriteOnly) && installed.write(addon_meta(record.second)) > 0);
			}
			ASSERT_TRUE(QDir().mkpath(f.project_dir() + "docs"));
			ASSERT_TRUE(QFile::link(meta_folder, f.project_dir() + "docs/metas"));
		}
		const QStringList before = listing(meta_folder);
		std::vector<std::pair<QString, QByteArray>> files = c.files;
		files.push_back({"ok.txt", "ok"});
		auto package = f.package({}, files);
		pkg::PackageImporter importer = f.importer();
		pkg::ImportResult result;
		RecordingListener listener;
		WarningLog log;

		ASSERT_TRUE(pkg::import_into_project(importer, *package, {}, all(package->num_files()), &listener, result));

		QStringList expected = before;
		for (const QString &written : c.written)
			expected << written + ' ' +
					QCryptographicHash::hash(addon_meta(written.mid(1)), QCryptographicHash::Sha1).toHex();
		expected.sort();
		if (!folder_case)
			EXPECT_EQ(listing(meta_folder), expected);
		EXPECT_EQ(QFileInfo(meta_folder).isFile(), false);
		EXPECT_TRUE(QFileInfo::exists(f.project_dir() + "ok.txt"));
		QStringList warnings;
		for (const QString &name : c.refused)
			warnings << "[Package Import] cannot import the file  \"" + name +
					"\" , because only the package's own add-on meta file may be written into the add-on meta "
					"folder.";
		EXPECT_EQ(log.starting("[Package Import]"), warnings);
	}
}

} // namespace

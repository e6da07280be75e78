#include <packages/Package.h>
#include <packages/PackageImpl.h>

#include "ArchiveTesting.h"
#include "LogCapture.h"
#include "TempFolder.h"

#include <Orvanta/OGUID.h>

#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{

using Orvanta::OGUID;
using pkg::Package;

std::string readEntry(Package &package, int position)
{
	Package::Bytes bytes;
	return package.read_file(position, bytes) ? textOf(bytes) : "<unreadable>";
}

// An archive with exactly these entries, for meta data the writer would never make.
void writeEntries(const std::string &path, const std::vector<std::pair<std::string, std::string>> &entries)
{
	PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
	ASSERT_TRUE(archive.create(path.c_str()));
	for (const auto &entry : entries)
		ASSERT_TRUE(archive.writeFile(entry.first.c_str(), entry.second.data(), entry.second.size()));
	ASSERT_TRUE(archive.close());
}

std::vector<std::string> entryNames(const std::string &path)
{
	PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
	std::vector<std::string> names;
	if (archive.load(path.c_str()))
		for (int i = 0; i < archive.getNumFiles(); i++)
			names.push_back(archive.getFileName(i));
	return names;
}

std::string metaText(const std::string &path)
{
	PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
	if (!archive.load(path.c_str()) || archive.findFile("meta") < 0)
		return std::string();
	return entryBytes(archive, archive.findFile("meta"));
}

const OGUID A(1, 2, 3, 4, 5);
const OGUID B(6, 7, 8, 9, 10);
const OGUID C(11, 12, 13, 14, 15);
const OGUID D(16, 17, 18, 19, 20);

// The text with <A> to <D> replaced by those GUIDs' 40-digit forms.
std::string withGuids(std::string text)
{
	const std::pair<const char *, const OGUID *> guids[] = {{"<A>", &A}, {"<B>", &B}, {"<C>", &C}, {"<D>", &D}};
	for (const auto &guid : guids)
		for (size_t at = text.find(guid.first); at != std::string::npos; at = text.find(guid.first))
			text.replace(at, 3, guid.second->makeString().str());
	return text;
}

TEST(Package, EmptyPackageHoldsOnlyItsMetaAndLoads)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "empty.opackage");
	Package package;
	ASSERT_TRUE(package.create(QString::fromStdString(path)));
	EXPECT_EQ(package.state(), Package::STATE_WRITING);
	ASSERT_TRUE(package.close());
	EXPECT_EQ(package.state(), Package::STATE_CLOSED);
	EXPECT_FALSE(package.close());

	EXPECT_EQ(entryNames(path), std::vector<std::string>{"meta"});
	EXPECT_EQ(metaText(path),
		"{\n"
		"\t\"assets\": [],\n"
		"\t\"files\": 0,\n"
		"\t\"version\": \"3.4.0.2\",\n"
		"\t\"package_version\": 1\n"
		"}");
	// Its meta entry sits at position 0, which is a place like any other.
	ASSERT_TRUE(package.load(QString::fromStdString(path)));
	EXPECT_EQ(package.state(), Package::STATE_LOADED);
	EXPECT_EQ(package.num_assets(), 0);
	EXPECT_EQ(package.num_files(), 0);
	EXPECT_EQ(package.version(), QStringLiteral("3.4.0.2"));
	EXPECT_EQ(package.package_version(), 1);
	EXPECT_TRUE(package.close());
}

TEST(Package, AssetsAndFilesRoundTripInTheirEntryOrder)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "two.opackage");
	const std::string wall = mixedBytes(200000, 7);
	const std::string wall_meta =
		"{\"format\": 1, \"version\": \"3.4.0.1\", \"guid\": \"" + A.makeString().str() + "\", \"type\": 6}";
	{
		Package package;
		ASSERT_TRUE(package.create(QString::fromStdString(path)));
		ASSERT_TRUE(package.add_asset(
			QStringLiteral("/data/textures/wall.png"), A, A, OGUID(), {B, C}, {D}, bytesOf(wall), bytesOf(wall_meta)));
		ASSERT_TRUE(
			package.add_asset(QStringLiteral("meshes/box.mesh"), B, C, A, {}, {A, D}, bytesOf("{}"), bytesOf("")));
		ASSERT_TRUE(package.add_file(QStringLiteral("docs/readme.txt"), bytesOf("read me")));
		ASSERT_TRUE(package.add_file(QStringLiteral("/empty.txt"), bytesOf("")));
		ASSERT_TRUE(package.close());
	}
	EXPECT_EQ(entryNames(path),
		(std::vector<std::string>{"_/data/textures/wall.png", "_/data/textures/wall.png.meta", "_/data/meshes/box.mesh",
			"_/data/meshes/box.mesh.meta", "_/docs/readme.txt", "_/empty.txt", "meta"}));
	const std::string meta = metaText(path);
	// Keys in the format's order; a source runtime id equal to the id, an empty parent and empty
	// lists are left out.
	EXPECT_EQ(meta, withGuids(R"({
	"assets": [
		{
			"path": "/data/textures/wall.png",
			"id": "<A>",
			"descendants": [
				"<B>",
				"<C>"
			],
			"used": [
				"<D>"
			]
		},
		{
			"path": "/data/meshes/box.mesh",
			"id": "<B>",
			"source_runtime_id": "<C>",
			"parent": "<A>",
			"used": [
				"<A>",
				"<D>"
			]
		}
	],
	"files": 2,
	"version": "3.4.0.2",
	"package_version": 1
})"));

	Package package;
	ASSERT_TRUE(package.load(QString::fromStdString(path)));
	ASSERT_EQ(package.num_assets(), 2);
	EXPECT_EQ(package.asset(0).path, QStringLiteral("/data/textures/wall.png"));
	EXPECT_EQ(package.asset_id(0), A);
	EXPECT_EQ(package.asset_source_runtime_id(0), A);
	EXPECT_TRUE(package.asset_parent(0).isEmpty());
	EXPECT_EQ(package.asset_descendants(0), (Orvanta::Vector<OGUID>{B, C}));
	EXPECT_EQ(package.asset_used(0), (Orvanta::Vector<OGUID>{D}));
	EXPECT_EQ(package.asset(1).path, QStringLiteral("/data/meshes/box.mesh"));
	EXPECT_EQ(package.asset_id(1), B);
	EXPECT_EQ(package.asset_source_runtime_id(1), C);
	EXPECT_EQ(package.asset_parent(1), A);
	EXPECT_TRUE(package.asset_descendants(1).empty());
	EXPECT_EQ(package.asset_used(1), (Orvanta::Vector<OGUID>{A, D}));
	EXPECT_EQ(package.asset_size(0), wall.size());
	EXPECT_EQ(package.asset_size(1), 2u);

	Package::Bytes bytes;
	ASSERT_TRUE(package.read_asset_data(0, bytes));
	EXPECT_TRUE(textOf(bytes) == wall);
	ASSERT_TRUE(package.read_asset_meta(0, bytes));
	EXPECT_EQ(textOf(bytes), wall_meta);
	ASSERT_TRUE(package.read_asset_meta(1, bytes));
	EXPECT_EQ(bytes.size(), 0);
	ASSERT_EQ(package.num_files(), 2);
	EXPECT_EQ(package.file_name(0), QStringLiteral("docs/readme.txt"));
	EXPECT_EQ(package.file_name(1), QStringLiteral("empty.txt"));
	EXPECT_EQ(package.file_size(0), 7u);
	ASSERT_TRUE(package.read_plain_file(0, bytes));
	EXPECT_EQ(textOf(bytes), "read me");
	ASSERT_TRUE(package.read_plain_file(1, bytes));
	EXPECT_EQ(bytes.size(), 0);
	EXPECT_FALSE(package.read_plain_file(3, bytes));
	// The package names its version; the first asset's meta file is not asked.
	EXPECT_EQ(package.version(), QStringLiteral("3.4.0.2"));
	EXPECT_TRUE(package.asset_path_is_safe(0));
	EXPECT_TRUE(package.file_name_is_safe(0));
}

// The editor writes zlib; a package whose archive has another compression code reads the same.
TEST(Package, PackagesOfEveryCompressionCodeRead)
{
	TempFolder folder;
	const std::string written = pathIn(folder, "zlib.opackage");
	{
		Package package;
		ASSERT_TRUE(package.create(QString::fromStdString(written)));
		ASSERT_TRUE(package.add_asset(
			QStringLiteral("/data/a.png"), A, B, C, {D}, {A, B}, bytesOf(mixedBytes(90000, 3)), bytesOf("{}")));
		ASSERT_TRUE(
			package.add_asset(QStringLiteral("/data/b.mesh"), B, B, OGUID(), {}, {}, bytesOf("mesh"), bytesOf("m")));
		ASSERT_TRUE(package.add_file(QStringLiteral("readme.txt"), bytesOf("read me")));
		ASSERT_TRUE(package.add_file(QStringLiteral("empty.txt"), bytesOf("")));
	}
	PackageImpl source(nullptr, PackageImpl::COMPRESSION_ZLIB);
	ASSERT_TRUE(source.load(written.c_str()));
	for (int compression : {0, 1, 2})
	{
		const std::string path = pathIn(folder, ("copy" + std::to_string(compression)).c_str());
		PackageImpl copy(nullptr, compression);
		ASSERT_TRUE(copy.create(path.c_str()));
		for (int i = 0; i < source.getNumFiles(); i++)
		{
			const std::string bytes = entryBytes(source, i);
			ASSERT_TRUE(copy.writeFile(source.getFileName(i), bytes.data(), bytes.size()));
		}
		ASSERT_TRUE(copy.close());

		Package package;
		ASSERT_TRUE(package.load(QString::fromStdString(path))) << compression;
		ASSERT_EQ(package.num_assets(), 2) << compression;
		EXPECT_EQ(package.asset_id(0), A);
		EXPECT_EQ(package.asset_source_runtime_id(0), B);
		EXPECT_EQ(package.asset_parent(0), C);
		EXPECT_EQ(package.asset_descendants(0), Orvanta::Vector<OGUID>{D});
		EXPECT_EQ(package.asset_used(0), (Orvanta::Vector<OGUID>{A, B}));
		EXPECT_EQ(package.asset_source_runtime_id(1), B);
		EXPECT_EQ(readEntry(package, 0), mixedBytes(90000, 3)) << compression;
		EXPECT_EQ(readEntry(package, 2), "mesh");
		ASSERT_EQ(package.num_files(), 2);
		Package::Bytes bytes;
		ASSERT_TRUE(package.read_plain_file(0, bytes));
		EXPECT_EQ(textOf(bytes), "read me");
		ASSERT_TRUE(package.read_plain_file(1, bytes));
		EXPECT_EQ(bytes.size(), 0);
	}
}

TEST(Package, VersionComesFromTheFirstAssetsMetaWhenThePackageHasNone)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "v.opackage");
	const std::string asset_meta =
		"{\"format\": 1, \"version\": \"3.1.0.0\", \"guid\": \"" + A.makeString().str() + "\", \"type\": 6}";
	const std::string meta = "{\"assets\": [{\"path\": \"/data/a.png\", \"id\": \"" + A.makeString().str() +
		"\"}], \"files\": 0, \"package_version\": 1}";
	writeEntries(path, {{"_/data/a.png", "png"}, {"_/data/a.png.meta", asset_meta}, {"meta", meta}});
	Package package;
	ASSERT_TRUE(package.load(QString::fromStdString(path)));
	EXPECT_EQ(package.version(), QStringLiteral("3.1.0.0"));

	// A meta file that does not say gives the default.
	writeEntries(path, {{"_/data/a.png", "png"}, {"_/data/a.png.meta", "<xml/>"}, {"meta", meta}});
	ASSERT_TRUE(package.load(QString::fromStdString(path)));
	EXPECT_EQ(package.version(), QStringLiteral("3.4.0.2"));
}

TEST(Package, MetaVariantsLoadOrFailWithTheirMessages)
{
	const std::string a = A.makeString().str();
	const std::string two_entries_a = "_/data/a.png";
	const struct
	{
		const char *what;
		std::vector<std::pair<std::string, std::string>> entries;
		bool loads;
		Orvanta::Log::Level level;
		const char *message;
	} cases[] = {
		{"no package_version: paths under /data/",
			{{"_/data/textures/a.png", "x"}, {"_/data/textures/a.png.meta", "m"},
				{"meta", "{\"assets\": [{\"path\": \"textures/a.png\", \"id\": \"" + a + "\"}], \"files\": 0}"}},
			true, Orvanta::Log::LEVEL_MESSAGE, nullptr},
		{"asset without id",
			{{"_/data/a.png", "x"}, {"_/data/a.png.meta", "m"},
				{"meta", "{\"assets\": [{\"path\": \"/data/a.png\"}], \"files\": 0, \"package_version\": 1}"}},
			true, Orvanta::Log::LEVEL_MESSAGE, nullptr},
		{"bad id stops the reading",
			{{"_/data/a.png", "x"}, {"_/data/a.png.meta", "m"},
				{"meta",
					"{\"assets\": [{\"path\": \"/data/a.png\", \"id\": \"nope\"}], \"files\": 0, \"package_version\": "
					"1}"}},
			false, Orvanta::Log::LEVEL_ERROR, "Package::load(): 'id' element is not a OGUID.\n"},
		{"empty descendants stop the reading",
			{{"_/data/a.png", "x"}, {"_/data/a.png.meta", "m"},
				{"meta",
					"{\"assets\": [{\"path\": \"/data/a.png\", \"id\": \"" + a +
						"\", \"descendants\": []}], \"files\": 0, \"package_version\": 1}"}},
			false, Orvanta::Log::LEVEL_ERROR, "Package::load(): 'descendants' element is not an array.\n"},
		{"one entry too many",
			{{"_/data/a.png", "x"}, {"_/data/a.png.meta", "m"}, {"_/extra", "e"},
				{"meta", "{\"assets\": [{\"path\": \"/data/a.png\"}], \"files\": 0, \"package_version\": 1}"}},
			false, Orvanta::Log::LEVEL_WARNING, "Package::load(): package has a wrong meta information.\n"},
		{"one entry too few",
			{{"_/data/a.png", "x"},
				{"meta", "{\"assets\": [{\"path\": \"/data/a.png\"}], \"files\": 0, \"package_version\": 1}"}},
			false, Orvanta::Log::LEVEL_WARNING, "Package::load(): package has a wrong meta information.\n"},
		{"meta.json wins over meta",
			{{"_/data/a.png", "x"}, {"_/data/a.png.meta", "m"}, {"meta", "not json"},
				{"meta.json", "{\"assets\": [{\"path\": \"/data/a.png\"}], \"files\": 1, \"package_version\": 1}"}},
			true, Orvanta::Log::LEVEL_MESSAGE, nullptr},
		{"newer package version", {{"meta", "{\"assets\": [], \"files\": 0, \"package_version\": 2}"}}, false,
			Orvanta::Log::LEVEL_WARNING, "Package::load(): unknown package version.\n"},
		{"no assets key", {{"meta", "{\"files\": 0, \"package_version\": 1}"}}, true, Orvanta::Log::LEVEL_ERROR,
			"Package::load(): 'assets' element is missing.\n"},
		{"asset without path",
			{{"_/data/a.png", "x"}, {"_/data/a.png.meta", "m"},
				{"meta", "{\"assets\": [{\"id\": \"" + a + "\"}], \"files\": 0, \"package_version\": 1}"}},
			false, Orvanta::Log::LEVEL_WARNING, "Package::load(): 'path' element is missing or empty.\n"},
		{"meta not JSON", {{"meta", "{\"assets\": ["}}, false, Orvanta::Log::LEVEL_WARNING,
			"Package::load(): package has a bad format of meta information.\n"},
		{"empty meta", {{"meta", ""}}, false, Orvanta::Log::LEVEL_WARNING,
			"Package::load(): package doesn't have meta information.\n"},
		{"no meta", {{"_/x", "x"}}, false, Orvanta::Log::LEVEL_WARNING,
			"Package::load(): package doesn't have meta information.\n"},
	};
	TempFolder folder;
	const std::string path = pathIn(folder, "variant.opackage");
	for (const auto &c : cases)
	{
		writeEntries(path, c.entries);
		LogCapture log;
		Package package;
		EXPECT_EQ(package.load(QString::fromStdString(path)), c.loads) << c.what;
		EXPECT_EQ(package.state(), c.loads ? Package::STATE_LOADED : Package::STATE_CLOSED) << c.what;
		if (c.message)
		{
			EXPECT_TRUE(log.contains(c.level, c.message)) << c.what;
		}
		if (c.loads && package.num_assets() > 0)
		{
			EXPECT_TRUE(package.asset(0).path.startsWith(QStringLiteral("/data/"))) << c.what;
		}
	}

	writeEntries(path, cases[0].entries);
	Package joined;
	ASSERT_TRUE(joined.load(QString::fromStdString(path)));
	EXPECT_EQ(joined.package_version(), 0);
	EXPECT_EQ(joined.asset(0).path, QStringLiteral("/data/textures/a.png"));
	EXPECT_EQ(joined.asset_source_runtime_id(0), A);

	writeEntries(path, cases[1].entries);
	Package bare;
	ASSERT_TRUE(bare.load(QString::fromStdString(path)));
	EXPECT_TRUE(bare.asset_id(0).isEmpty());
	EXPECT_TRUE(bare.asset_source_runtime_id(0).isEmpty());
	EXPECT_TRUE(bare.asset_used(0).empty());
}

// A file added to a loaded package takes the meta entry's place; close writes a new meta after it.
TEST(Package, WriteIntoALoadedPackageMovesTheMetaToTheEnd)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "grow.opackage");
	{
		Package package;
		ASSERT_TRUE(package.create(QString::fromStdString(path)));
		ASSERT_TRUE(
			package.add_asset(QStringLiteral("/data/a.png"), A, A, OGUID(), {}, {}, bytesOf("png"), bytesOf("m")));
		ASSERT_TRUE(package.add_file(QStringLiteral("one.txt"), bytesOf("1")));
	}
	Package package;
	ASSERT_TRUE(package.load(QString::fromStdString(path)));
	ASSERT_TRUE(package.add_file(QStringLiteral("two.txt"), bytesOf("22")));
	EXPECT_EQ(package.state(), Package::STATE_WRITING);
	EXPECT_EQ(package.file_name(1), QStringLiteral("two.txt"));
	ASSERT_TRUE(package.close());

	EXPECT_EQ(entryNames(path),
		(std::vector<std::string>{"_/data/a.png", "_/data/a.png.meta", "_/one.txt", "_/two.txt", "meta"}));
	ASSERT_TRUE(package.load(QString::fromStdString(path)));
	EXPECT_EQ(package.num_files(), 2);
	EXPECT_EQ(readEntry(package, 0), "png");
	EXPECT_EQ(readEntry(package, 2), "1");
	EXPECT_EQ(readEntry(package, 3), "22");
	EXPECT_EQ(package.asset_id(0), A);
}

TEST(Package, FailedMetaWriteTakesItsAssetFileBackOut)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "orphan.opackage");
	// "_" + the path fits the name limit; with ".meta" it does not.
	const QString long_path = QStringLiteral("/data/") + QString(1020 - 7, QLatin1Char('x'));
	{
		Package package;
		ASSERT_TRUE(package.create(QString::fromStdString(path)));
		EXPECT_FALSE(package.add_asset(long_path, A, A, OGUID(), {}, {}, bytesOf("data"), bytesOf("meta")));
		EXPECT_EQ(package.num_assets(), 0);
		ASSERT_TRUE(package.add_asset(QStringLiteral("b.png"), B, B, OGUID(), {}, {}, bytesOf("b"), bytesOf("m")));
		ASSERT_TRUE(package.close());
	}
	EXPECT_EQ(entryNames(path), (std::vector<std::string>{"_/data/b.png", "_/data/b.png.meta", "meta"}));
	Package package;
	EXPECT_TRUE(package.load(QString::fromStdString(path)));
}

TEST(Package, CloseReportsAFailedWriteAndLeavesTheOldFile)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "kept.opackage");
	writeBytes(path, "old");
	Package package;
	ASSERT_TRUE(package.create(QString::fromStdString(path)));
	ASSERT_TRUE(package.add_file(QStringLiteral("a.txt"), bytesOf("a")));
	QDir dir(folder.path());
	const QStringList working = dir.entryList({QStringLiteral(".kept.opackage.*")}, QDir::Files | QDir::Hidden);
	ASSERT_EQ(working.size(), 1);
	ASSERT_TRUE(dir.remove(working.first()));
	EXPECT_FALSE(package.close());
	EXPECT_EQ(package.state(), Package::STATE_CLOSED);
	EXPECT_EQ(fileBytes(path), "old");

	ASSERT_TRUE(package.create(QString::fromStdString(path)));
	ASSERT_TRUE(package.add_file(QStringLiteral("a.txt"), bytesOf("a")));
	package.discard();
	EXPECT_EQ(package.state(), Package::STATE_CLOSED);
	EXPECT_EQ(fileBytes(path), "old");
	EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden), QStringList{"kept.opackage"});
}

TEST(Package, DestroyedInWritingStillWritesItsMeta)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "dropped.opackage");
	{
		Package package;
		ASSERT_TRUE(package.create(QString::fromStdString(path)));
		ASSERT_TRUE(package.add_file(QStringLiteral("a.txt"), bytesOf("a")));
	}
	Package package;
	ASSERT_TRUE(package.load(QString::fromStdString(path)));
	EXPECT_EQ(package.num_files(), 1);
}

TEST(Package, UnsafePathsAreToldApart)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "unsafe.opackage");
	writeEntries(path,
		{{"_/data/../../evil.sh", "x"}, {"_/data/../../evil.sh.meta", "m"}, {"_/data/ok.png", "x"},
			{"_/data/ok.png.meta", "m"}, {"_/../outside.txt", "o"}, {"_/inside.txt", "i"},
			{"meta",
				"{\"assets\": [{\"path\": \"/data/../../evil.sh\"}, {\"path\": \"/data/ok.png\"}], \"files\": 2, "
				"\"package_version\": 1}"}});
	Package package;
	ASSERT_TRUE(package.load(QString::fromStdString(path)));
	EXPECT_FALSE(package.asset_path_is_safe(0));
	EXPECT_TRUE(package.asset_path_is_safe(1));
	EXPECT_FALSE(package.asset_path_is_safe(2));
	EXPECT_EQ(package.file_name(0), QStringLiteral("../outside.txt"));
	EXPECT_FALSE(package.file_name_is_safe(0));
	EXPECT_TRUE(package.file_name_is_safe(1));
}

} // namespace

// The helper thread that inflates entries ahead has a file and a coding stream of its own: reads the
// package makes meanwhile, in or out of the list's order, get the same bytes as without it.
TEST(Package, EntriesReadAheadMatchTheArchiveWhileOtherReadsGoOn)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "ahead.opackage");
	constexpr int assets = 24;
	constexpr int files = 6;
	const auto data_of = [](int asset) { return mixedBytes(3000 + 997 * asset, 11 + asset); };
	const auto meta_of = [](int asset) { return "{\"asset\": " + std::to_string(asset) + "}"; };
	const auto file_of = [](int file) { return mixedBytes(5000 + 131 * file, 101 + file); };
	{
		Package package;
		ASSERT_TRUE(package.create(QString::fromStdString(path)));
		for (int asset = 0; asset < assets; asset++)
			ASSERT_TRUE(package.add_asset(QStringLiteral("/data/a%1.bin").arg(asset), OGUID::generate(), OGUID(),
				OGUID(), {}, {}, bytesOf(data_of(asset)), bytesOf(meta_of(asset))));
		for (int file = 0; file < files; file++)
			ASSERT_TRUE(package.add_file(QStringLiteral("f%1.bin").arg(file), bytesOf(file_of(file))));
		ASSERT_TRUE(package.close());
	}

	Package package;
	ASSERT_TRUE(package.load(QString::fromStdString(path)));
	Orvanta::Vector<int> listed;
	for (int asset = assets - 1; asset >= 0; asset--)
		if (asset != 5)
			listed.append(asset);
	package.read_assets_ahead(listed);
	Package::Bytes bytes;
	for (int k = 0; k < listed.size(); k++)
	{
		const int asset = listed[k];
		// Every third one only its meta file: its data is then dropped from the read-ahead.
		if (k % 3 != 0)
		{
			ASSERT_TRUE(package.read_asset_data(asset, bytes)) << asset;
			EXPECT_TRUE(textOf(bytes) == data_of(asset)) << asset;
		}
		ASSERT_TRUE(package.read_asset_meta(asset, bytes)) << asset;
		EXPECT_EQ(textOf(bytes), meta_of(asset)) << asset;
		// Reads outside the list go to the archive meanwhile.
		ASSERT_TRUE(package.read_plain_file(k % files, bytes));
		EXPECT_TRUE(textOf(bytes) == file_of(k % files)) << k;
	}
	// Those skipped, and one never listed, are read from the archive.
	for (const int asset : {listed[0], 5})
	{
		ASSERT_TRUE(package.read_asset_data(asset, bytes)) << asset;
		EXPECT_TRUE(textOf(bytes) == data_of(asset)) << asset;
	}

	package.read_plain_files_ahead({4, 2});
	ASSERT_TRUE(package.read_plain_file(4, bytes));
	EXPECT_TRUE(textOf(bytes) == file_of(4));
	// Writing to the package stops the helper first.
	ASSERT_TRUE(package.add_file(QStringLiteral("late.txt"), bytesOf("late")));
	ASSERT_TRUE(package.read_plain_file(2, bytes));
	EXPECT_TRUE(textOf(bytes) == file_of(2));
}

// A damaged entry is left to the reader that asks for it: it fails there, reported once.
TEST(Package, ADamagedEntryReadAheadFailsOnceInTheLog)
{
	TempFolder folder;
	const std::string path = pathIn(folder, "damaged.opackage");
	{
		Package package;
		ASSERT_TRUE(package.create(QString::fromStdString(path)));
		for (int asset = 0; asset < 3; asset++)
			ASSERT_TRUE(package.add_asset(QStringLiteral("/data/a%1.bin").arg(asset), OGUID::generate(), OGUID(),
				OGUID(), {}, {}, bytesOf(mixedBytes(20000, 3 + asset)), bytesOf("{}")));
		ASSERT_TRUE(package.close());
	}
	// One byte of the second asset's stored data turned over.
	{
		PackageImpl archive(nullptr, PackageImpl::COMPRESSION_ZLIB);
		ASSERT_TRUE(archive.load(path.c_str()));
		const uint64_t offset = archive.getFiles()[2].offset + 64;
		archive.close();
		QFile file(QString::fromStdString(path));
		ASSERT_TRUE(file.open(QIODevice::ReadWrite));
		ASSERT_TRUE(file.seek(static_cast<qint64>(offset)));
		char byte = 0;
		ASSERT_TRUE(file.getChar(&byte));
		ASSERT_TRUE(file.seek(static_cast<qint64>(offset)));
		ASSERT_TRUE(file.putChar(static_cast<char>(~byte)));
	}

	Package package;
	ASSERT_TRUE(package.load(QString::fromStdString(path)));
	LogCapture log;
	package.read_assets_ahead({0, 1, 2});
	Package::Bytes bytes;
	EXPECT_TRUE(package.read_asset_data(0, bytes));
	EXPECT_FALSE(package.read_asset_data(1, bytes));
	EXPECT_TRUE(package.read_asset_data(2, bytes));
	int errors = 0;
	for (const LogCapture::Line &line : log.lines())
		errors += line.first == Orvanta::Log::LEVEL_ERROR && line.second.find("a1.bin") != std::string::npos;
	EXPECT_EQ(errors, 1);
}

#include "ExportFixture.h"
#include "FileSizeLimit.h"
#include "MemoryMount.h"
#include "QtMessages.h"

#include <packages/PackageExporter.h>

#include <Orvanta/FileSystem.h>
#include <Orvanta/FileSystemMount.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

using namespace export_testing;

namespace
{

using Progress = std::vector<std::pair<int, int>>;

struct ExportRun
{
	bool ok = false;
	QStringList warnings;
	Progress progress;
};

ExportRun runExport(const ExportProject &project, const QString &target, const std::vector<uint32_t> &assets,
	const QStringList &files, const Orvanta::Vector<deps::FileDependencies> &records,
	unsigned mode = pkg::PackageExporter::MODE_SKIP, int stop_at = -1)
{
	Orvanta::Vector<Orvanta::OGUID> ids;
	for (uint32_t n : assets)
		ids.append(guid(n));
	Orvanta::Vector<Orvanta::String> paths;
	for (const QString &file : files)
		paths.append(Orvanta::String(file.toUtf8().constData()));
	QtMessages messages;
	RecordingListener listener(stop_at);
	pkg::PackageExporter exporter(ids, paths, records, project.project(), mode);
	ExportRun run;
	run.ok = exporter.export_package(target, &listener);
	run.warnings = messages.warnings();
	run.progress = listener.values;
	return run;
}

QByteArray noise(int size)
{
	std::mt19937 random(7);
	QByteArray bytes(size, '\0');
	for (char &byte : bytes)
		byte = static_cast<char>(random());
	return bytes;
}

} // namespace

TEST(PackageExporter, WritesEachAssetWithItsRecordAndEachPlainFile)
{
	ExportProject project;
	project.addAssetFile(QStringLiteral("materials/wall.mat"), guid(1), "material bytes");
	project.addAssetFile(QStringLiteral("textures/grüne wiese.png"), guid(2), "texture bytes");
	const QString notes = project.addProjectFile(QStringLiteral("source/grüße.txt"), "notes");
	const deps::FileDependencies wall = assetRecord(guid(1), {guid(2)}, {guid(11), guid(12)}, guid(9));
	deps::FileDependencies grass = assetRecord(guid(2));
	grass.guid = guid(21);
	// A generated runtime names the material as its asset: it must not stand in for the material's record.
	deps::FileDependencies runtime = assetRecord(guid(1), {guid(30)});
	runtime.guid = runtime.file_guid = guid(11);
	runtime.skip_scan = true;

	const QString target = project.out(QStringLiteral("wall.opackage"));
	const ExportRun run = runExport(project, target, {1, 2}, {notes}, {wall, grass, runtime});

	EXPECT_TRUE(run.ok);
	EXPECT_EQ(run.warnings, QStringList());
	EXPECT_EQ(run.progress, (Progress{{5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}}));
	EXPECT_EQ(describePackage(target),
		QStringList({"asset /data/materials/wall.mat id=1 source=1 parent=9 descendants=11,12 used=2 "
					 "data=material bytes meta=meta of materials/wall.mat",
			QStringLiteral("asset /data/textures/grüne wiese.png id=2 source=21 parent=- descendants=- used=- "
						   "data=texture bytes meta=meta of textures/grüne wiese.png"),
			QStringLiteral("file source/grüße.txt notes")}));
	// Nothing but the package: its temporary file took its name.
	EXPECT_EQ(project.outFiles(), QStringList{"wall.opackage"});
}

TEST(PackageExporter, AnEmptySelectionGivesAPackageWithOnlyItsMeta)
{
	ExportProject project;
	const QString target = project.out(QStringLiteral("empty.opackage"));
	const ExportRun run = runExport(project, target, {}, {}, {});
	EXPECT_TRUE(run.ok);
	EXPECT_EQ(run.warnings, QStringList());
	EXPECT_EQ(run.progress, (Progress{{2, 1}, {2, 2}}));
	EXPECT_EQ(describePackage(target), QStringList());
}

TEST(PackageExporter, LeavesOutWhatItCannotStoreAndSaysWhy)
{
	ExportProject project;
	project.addAssetFile(QStringLiteral("textures/wall.png"), guid(1), "wall");
	project.addAssetFile(QStringLiteral("textures/bare.png"), guid(2), "bare", false);
	project.addAssetFile(QStringLiteral("textures/unknown.png"), guid(3), "unknown");
	project.addAssetFile(QStringLiteral("textures/runtime.png"), guid(4), "runtime");
	const QString gone = project.addAssetFile(QStringLiteral("textures/gone.png"), guid(6), "gone");
	QFile::remove(gone);
	const auto archive = std::make_shared<MemoryMount>(
		project.addProjectFile(QStringLiteral("data/packs/extra.opk"), "archive").toStdString());
	archive->add("m.mesh", guid(5), "mesh");
	Orvanta::String error;
	ASSERT_TRUE(Orvanta::FileSystem::addMount(archive, "extra", Orvanta::FileSystemMount::ACCESS_READONLY, &error))
		<< error.get();
	project.addProjectFile(QStringLiteral("data/readme.txt"), "readme");
	project.addProjectFile(QStringLiteral("empty.txt"), "");
	const QString elsewhere = project.folder.write(QStringLiteral("elsewhere/secret.txt"), "secret");
	deps::FileDependencies runtime = assetRecord(guid(4));
	runtime.skip_scan = true;
	const Orvanta::Vector<deps::FileDependencies> records = {
		assetRecord(guid(1)), assetRecord(guid(2)), runtime, assetRecord(guid(5)), assetRecord(guid(6)),
		assetRecord(guid(7))};

	const QString p = project.project();
	const QString wall =
		QStringLiteral("asset /data/textures/wall.png id=1 source=1 parent=- descendants=- used=- data=wall "
					   "meta=meta of textures/wall.png");
	const struct
	{
		const char *name;
		std::vector<uint32_t> assets;
		QStringList files;
		QStringList warnings;
		QStringList contents;
		// Whether stopping at the first such problem fails the export.
		bool strict_fails;
	} cases[] = {
		{"an asset without a record", {3, 1}, {},
			{"[Package Export] can't export (" + guidPath(3) + ") asset."}, {wall}, true},
		{"an asset whose only record is a generated runtime's", {4, 1}, {},
			{"[Package Export] can't export (" + guidPath(4) + ") asset."}, {wall}, true},
		{"an asset without a meta file", {2, 1}, {}, {"[Package Export] can't export (textures/bare.png) asset."},
			{wall}, false},
		{"an asset inside an engine package", {5, 1}, {}, {"[Package Export] can't export (extra/m.mesh) asset."},
			{wall}, false},
		{"an asset whose file vanished", {6, 1}, {}, {"[Package Export] can't read (" + gone + ") file."}, {wall},
			false},
		{"an asset whose file the file system no longer knows", {7, 1}, {},
			{"[Package Export] can't export (" + guidPath(7) + ") asset."}, {wall}, false},
		{"an asset chosen twice", {1, 1}, {},
			{"[Package Export] (textures/wall.png) is in the package already; skipped."}, {wall}, false},
		{"a plain file that vanished", {1}, {p + "missing.txt"},
			{"[Package Export] can't read (" + p + "missing.txt) file."}, {wall}, true},
		{"a plain file outside the project", {1}, {elsewhere},
			{"[Package Export] can't export (" + elsewhere + ") file: it is not inside the project folder."}, {wall},
			true},
		{"a plain file climbing out of the project", {1}, {p + "../elsewhere/secret.txt"},
			{"[Package Export] can't export (" + p + "../elsewhere/secret.txt) file: it is not inside the project folder."},
			{wall}, true},
		{"an asset's file chosen as a plain file too", {1}, {p + "data/textures/wall.png"},
			{"[Package Export] (" + p + "data/textures/wall.png) is in the package already; skipped."}, {wall}, false},
		{"an empty plain file is stored", {1}, {p + "empty.txt"},
			{"[Package Export] Pay attention, this file is empty - (" + p + "empty.txt)."}, {wall, "file empty.txt "},
			false},
		{"a plain file of the data folder stays a plain file", {1}, {p + "data/readme.txt"}, {},
			{wall, "file data/readme.txt readme"}, false},
	};
	int i = 0;
	for (const auto &c : cases)
	{
		const QString target = project.out(QStringLiteral("skip%1.opackage").arg(i));
		const ExportRun run = runExport(project, target, c.assets, c.files, records);
		EXPECT_TRUE(run.ok) << c.name;
		EXPECT_EQ(run.warnings, c.warnings) << c.name;
		EXPECT_EQ(describePackage(target), c.contents) << c.name;

		const QString strict_target = project.out(QStringLiteral("strict%1.opackage").arg(i++));
		const ExportRun strict =
			runExport(project, strict_target, c.assets, c.files, records, pkg::PackageExporter::MODE_STRICT);
		EXPECT_EQ(strict.ok, !c.strict_fails) << c.name;
		EXPECT_EQ(describePackage(strict_target), c.strict_fails ? QStringList{"load failed"} : c.contents) << c.name;
		EXPECT_EQ(QFileInfo::exists(strict_target), !c.strict_fails) << c.name;
	}
	// No temporary file stayed behind.
	EXPECT_EQ(project.outFiles().filter(QRegularExpression(QStringLiteral("^\\."))), QStringList());
}

TEST(PackageExporter, AnExportThatDoesNotCompleteLeavesThePathAsItWas)
{
	ExportProject project;
	project.addAssetFile(QStringLiteral("textures/wall.png"), guid(1), "wall");
	project.addAssetFile(QStringLiteral("textures/noise.bin"), guid(2), noise(1 << 20));
	const QString notes = project.addProjectFile(QStringLiteral("notes.txt"), "notes");
	const Orvanta::Vector<deps::FileDependencies> records = {assetRecord(guid(1)), assetRecord(guid(2))};
	const QByteArray before = "the package before";

	const QString target = project.out(QStringLiteral("p.opackage"));
	const QString missing_folder = project.out(QStringLiteral("missing/p.opackage"));
	const struct
	{
		const char *name;
		QString target;
		int stop_at;
		// Writes past this many bytes fail, as on a full disk; 0: no limit.
		rlim_t disk_limit;
		QStringList warnings;
	} cases[] = {
		{"cancelled as it starts", target, 1, 0, {}},
		{"cancelled after an asset", target, 2, 0, {}},
		{"cancelled after the plain file", target, 4, 0, {}},
		{"the disk fills up", target, -1, 256 * 1024, {"[Package Export] can't write (" + target + ") file."}},
		{"the target folder does not exist", missing_folder, -1, 0,
			{"[Package Export] can't open (" + missing_folder + ") file for writing."}},
	};
	for (const auto &c : cases)
	{
		QFile::remove(target);
		project.folder.write(QStringLiteral("out/p.opackage"), before);
		ExportRun run;
		{
			std::unique_ptr<FileSizeLimit> limit(c.disk_limit ? new FileSizeLimit(c.disk_limit) : nullptr);
			run = runExport(project, c.target, {1, 2}, {notes}, records, pkg::PackageExporter::MODE_SKIP, c.stop_at);
		}
		EXPECT_FALSE(run.ok) << c.name;
		EXPECT_EQ(run.warnings, c.warnings) << c.name;
		EXPECT_EQ(project.folder.read(QStringLiteral("out/p.opackage")), before) << c.name;
		EXPECT_EQ(project.outFiles(), QStringList{"p.opackage"}) << c.name;
	}

	// A stop asked for once the package is complete comes too late to undo it.
	const ExportRun late = runExport(project, target, {1, 2}, {notes}, records, pkg::PackageExporter::MODE_SKIP, 5);
	EXPECT_TRUE(late.ok);
	EXPECT_EQ(describePackage(target).size(), 3);
}
